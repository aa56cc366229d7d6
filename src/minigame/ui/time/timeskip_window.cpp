#include "minigame/ui/time/timeskip_window.h"

#include "minigame/model/clock/executor.h"
#include "minigame/model/common/extentions.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/money/currency.h"
#include "minigame/ui/effects/flying_currency.h"

namespace Emberfold {

Routine TimeskipWindow::Process(BigInteger time) {
    constexpr int kFlyingCurrencyCount = 20;
    _claim->SetInteractable(false);
    const BigInteger predicted = MathExtentions::ToSec(time) * Mine::GetTotalIncomePerSecond();
    co_await TweenByFrameDeltas(_duration, [&](float t) {
        Show(BigIntegerExtentions::Lerp(0, time, t), BigIntegerExtentions::Lerp(0, predicted, t));
    });

    const Ref<Currency> gold = Currency::Get(CurrencyType::Gold);
    gold->EnableBuffer();
    Executor::Execute(time);
    gold->DisableBuffer();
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
