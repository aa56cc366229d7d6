#pragma once

#include "engine/ui/box.h"
#include "windows/framework/animators/window_animator.h"

namespace Common::Windows {

/// Fades. The window stays interactable throughout.
class WindowAnimatorAlpha final : public WindowAnimator {
public:
    /// Left empty, the window's own box.
    Ref<ui::Box> _canvasGroup;
    float _showTime = 0.5f;
    float _hideTime = 0.3f;

    void Show() override { Fade(0, 1, _showTime); }
    void Hide() override { Fade(1, 0, _hideTime); }
    float GetShowTime() const override { return _showTime; }
    float GetHideTime() const override { return _hideTime; }

private:
    void Fade(float from, float to, float seconds);
    Routine Fading(float from, float to, float seconds);

    RoutineHandle _routine;
};

} // namespace Common::Windows
