#include "windows/framework/animators/window_animator_alpha.h"

namespace Common::Windows {

void WindowAnimatorAlpha::Fade(float from, float to, float seconds) {
    _routine.Stop();
    if (!_canvasGroup) _canvasGroup = ui::BoxOf(*this);
    _routine = StartRoutine(Fading(from, to, seconds));
}

Routine WindowAnimatorAlpha::Fading(float from, float to, float seconds) {
    // The time is counted before the alpha is set, so the first frame already shows one frame of the fade.
    for (float elapsed = 0; elapsed < seconds; co_await NextFrame()) {
        elapsed += Time::Delta();
        _canvasGroup->SetGroupAlpha(from + Clamp01(elapsed / seconds) * (to - from));
    }
    _canvasGroup->SetGroupAlpha(to);
}

} // namespace Common::Windows
