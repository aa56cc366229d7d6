/*
 * Pays out the gold that gathered in a currency's buffer during an absence. The spawner either
 * opens the window or applies the buffer directly. In the window, both buttons end in Pay, which
 * empties the buffer into the purse and closes.
 */
#include "minigame/ui/time/return_window.h"

#include "minigame/model/common/extentions.h"
#include "minigame/model/game.h"
#include "minigame/model/money/currency.h"
#include "minigame/ui/effects/flying_currency.h"
#include "minigame/ui/services/ad.h"

namespace Emberfold {

void ReturnWindow::Init(int castleNumber, const BigInteger& awayTimeMs, Currency& currency) {
    constexpr int kAdCounter = 2;
    _currency = currency;
    _caslte->SetText(Format("Castle {0}", castleNumber));
    _awayTime->SetText("You were offline for: " + BigIntegerExtentions::FormatTime(awayTimeMs, true));
    _earnedCurrency->SetText("You earned " + BigIntegerExtentions::Format(currency.Buffer()) + " while away");

    _claim->SetListener(this, [this] { Pay(1); });
    _showAd->SetListener(this, [this] {
        // A cancelled ad still pays the plain amount and closes the window.
        Ad::Show(engine::Weakly(this, [this](AdResult result) { Pay(result == AdResult::Canceled ? 1 : kAdCounter); }));
    });
}

void ReturnWindow::OnUpdate() {
    _showAd->SetInteractable(Ad::Ready());
    _loadingAdRoot->SetActive(!Ad::Ready());
}

void ReturnWindow::Pay(int counter) {
    _currency->ApplyBuffer(counter);
    // Spawned before Close, while the button is still there to fly from.
    FlyingCurrency::Spawn(*_claim, _currency->Type(), _coins);
    Close();
}

void ReturnWindowSpawner::SpawnWindow(const BigInteger& timeMs) {
    const int castle = Game::CurrentLevelHumanIndex();
    // The time must exceed the minimum, while the castle may equal it. By default, 900 seconds
    // sharp or castle 3 opens no window.
    if (timeMs > MathExtentions::ToMs(_minimalTimeSec) && castle >= _minLevelHumanIndex) {
        OpenWindow<ReturnWindow>(castle, timeMs, *_currency);
    } else {
        _currency->ApplyBuffer();
    }
}

} // namespace Emberfold
