#include "windows/framework/animators/window_animator_alpha.h"

namespace Common::Windows {

void WindowAnimatorAlpha::Fade(float from, float to, float seconds) {
    _routine.Stop();
    if (!_canvasGroup) _canvasGroup = ui::BoxOf(*this);
    _routine = StartRoutine(Tween(seconds, [=, this](float t) { _canvasGroup->SetGroupAlpha(Lerp(from, to, t)); }));
}

} // namespace Common::Windows
