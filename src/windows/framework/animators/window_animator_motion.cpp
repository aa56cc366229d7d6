/*
 * One routine serves both directions by swapping the anchors and reversing the fade.
 */
#include "windows/framework/animators/window_animator_motion.h"

Routine WindowAnimatorMotion::Move(bool showing) {
    const Ref<ui::Box> from = showing ? _start : _goal, to = showing ? _goal : _start;
    const Curve& curve = showing ? _show : _hide;

    _canvasGroup->SetGroupInteractable(false);
    co_await TweenByFrameTime(showing ? _showDuration : _hideDuration, [&](float t) {
        _canvasGroup->SetGroupAlpha(showing ? t : 1 - t);
        // The anchors are read on each frame, so the slide follows them if the layout shifts. The
        // last step skips the curve and lands exactly on the anchor.
        _root->Node().SetPosition(
            engine::LerpUnclamped(from->Node().Position(), to->Node().Position(), t < 1 ? curve(t) : 1));
    });
    _canvasGroup->SetGroupInteractable(true);
}
