/*
 * Counts the shuffle's spins and draws them as text and a bar. The static functions build a doser
 * with the same key and limits for each call, so they need no component, and OnUpdate polls them
 * every frame.
 */
#include "minigame/ui/shuffle/shuffle_timer.h"

#include "minigame/model/common/extentions.h"
#include "minigame/model/common/external_doser.h"

namespace Emberfold {
namespace {

// Milliseconds: 2 hours * 3600 * 1000.
constexpr int64_t kStepDuration = 7'200'000;

ExternalDoser Doser() {
    return {"ShuffleTimer_lastSubstractTime", ShuffleTimer::MaxSpins, kStepDuration};
}

} // namespace

int ShuffleTimer::Spins() {
    return Doser().GetValue();
}

int64_t ShuffleTimer::TimeLeft() {
    return Doser().GetTimeLeft();
}

void ShuffleTimer::Subtract() {
    Doser().Substract();
}

std::string ShuffleTimer::CountText() {
    // Six spins read "Free", five read "5/5".
    return CanFreeSpin() ? "Free" : Format("{0}/{1}", Spins(), kAdTreshold);
}

void ShuffleTimer::OnUpdate() {
    _time->SetText(CanFreeSpin() ? "" : "Extra shuffle in " + BigIntegerExtentions::FormatTime(TimeLeft(), true));
    _count->SetText(CountText());

    const float target = static_cast<float>(Spins()) / kAdTreshold;
    // The first frame starts at the target itself, so the bar doesn't grow from zero on opening.
    // Three spins give a target of 0.6.
    _previousProgress = engine::SmoothDamp(_previousProgress.value_or(target), target, _progressVelocity,
                                           _progressSmooth, Time::Delta());
    _progress->SetFillAmount(*_previousProgress);
}

} // namespace Emberfold
