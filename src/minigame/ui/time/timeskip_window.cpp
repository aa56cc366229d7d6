#include "minigame/ui/time/timeskip_window.h"

#include "minigame/model/clock/executor.h"
#include "minigame/model/common/extentions.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/money/currency.h"
#include "minigame/ui/effects/flying_currency.h"

namespace Emberfold {

void TimeskipWindow::Init(BigInteger timeMs) {
    // The hourglass has left the board in this frame, so its time is played now and saved with that; the count-up
    // only shows it. The gold waits in the buffer, which is saved with the purse, for the claim.
    const BigInteger predicted = MathExtentions::ToSec(timeMs) * Mine::GetTotalIncomePerSecond();
    const Ref<Currency> gold = Currency::Get(CurrencyType::Gold);
    gold->EnableBuffer();
    Executor::Execute(timeMs);
    gold->DisableBuffer();
    _unitRoutine.Start(Process(std::move(timeMs), predicted, gold), *this);
}

Routine TimeskipWindow::Process(BigInteger time, BigInteger predicted, Ref<Currency> gold) {
    constexpr int kFlyingCurrencyCount = 20;
    _claim->SetInteractable(false);
    co_await TweenByFrameDeltas(_duration, [&](float t) {
        Show(BigIntegerExtentions::Lerp(0, time, t), BigIntegerExtentions::Lerp(0, predicted, t));
    });
    Show(time, gold->Buffer());

    _claim->SetInteractable(true);
    _claim->SetListener(this, [this, gold] {
        gold->ApplyBuffer();
        FlyingCurrency::Spawn(*_claim, CurrencyType::Gold, kFlyingCurrencyCount);
        Close();
    });
}

void TimeskipWindow::Show(const BigInteger& time, const BigInteger& gold) {
    _time->SetText(BigIntegerExtentions::FormatTimeLong(time, true, false, true, true, true));
    _earnedMoney->SetText(BigIntegerExtentions::Format(gold));
}

} // namespace Emberfold
