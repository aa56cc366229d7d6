/*
 * Shows how much boost time is left and adds three hours for an ad. OnUpdate follows the remaining
 * time each frame and sets the bar, the dimmers and the button, while Init sets the button's label
 * and runs again after each ad.
 */
#include "minigame/ui/time/income_multiplicator_window.h"

#include "minigame/model/cards/income_multiplicator.h"
#include "minigame/model/common/extentions.h"
#include "minigame/ui/services/ad.h"

namespace Emberfold {
namespace {

constexpr int kHourMs = 3'600'000, kAddTime = 3 * kHourMs, kMaxTime = 12 * kHourMs;

} // namespace

void IncomeMultiplicatorWindow::Init() {
    _showAd->SetListener(this, &IncomeMultiplicatorWindow::ShowAd);
    _buttonLabel->SetText(IncomeMultiplicator::GetTimeLeft() > 0
                              ? "Add " + BigIntegerExtentions::FormatTime(kAddTime, true)
                              : "Watch Ad");
}

void IncomeMultiplicatorWindow::OnUpdate() {
    const BigInteger left = IncomeMultiplicator::GetTimeLeft();
    _time->SetText(left > 0 ? BigIntegerExtentions::FormatTimeLong(left, true, false, true, true, false) : "");

    const float target = BigIntegerExtentions::Normalize(left, kMaxTime);
    // The first frame has no earlier value and starts at the target, so the bar does not sweep up
    // from zero.
    _fillAmount =
        engine::SmoothDamp(_fillAmount.value_or(target), target, _fillAmountVelocity, _fillSmooth, Time::Delta());
    _fill->SetFillAmount(*_fillAmount);

    // With exactly 9 hours left, three more reach the limit of 12 and the button goes off.
    const bool full = left + kAddTime >= kMaxTime;
    _noAdDimmer->SetActive(!Ad::Ready());
    _maxTimeDimmer->SetActive(full);
    _showAd->SetInteractable(!full && Ad::Ready());
}

void IncomeMultiplicatorWindow::ShowAd() {
    Ad::Show([window = Ref<IncomeMultiplicatorWindow>(this)](AdResult result) {
        // The time is granted even if the window has gone by now.
        if (result != AdResult::Canceled) IncomeMultiplicator::AddTime(kAddTime);
        if (window) window->Init();
    });
}

} // namespace Emberfold
