/*
 * Runs one routine at a time, which drives scale and alpha together; a new Show or Hide stops the
 * one before.
 */
#include "windows/framework/animators/window_animator_scaler.h"

namespace Common::Windows {

void WindowAnimatorScaler::Restart(const Curve& curve, float seconds) {
    _routine.Stop();
    _routine = StartRoutine(Process(curve, seconds));
}

// The curve is taken by value because the routine runs on after Restart has returned.
Routine WindowAnimatorScaler::Process(Curve curve, float seconds) {
    _canvasGroup->SetGroupInteractable(false);
    co_await TweenByFrameDeltas(seconds, [&](float t) {
        _root->SetLocalScale(curve(t));
        _canvasGroup->SetGroupAlpha(curve(t));
    });
    // A routine stopped midway never gets here, so its successor lifts the block.
    _canvasGroup->SetGroupInteractable(true);
}

} // namespace Common::Windows
