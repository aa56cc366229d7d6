#pragma once

#include "engine/ui/box.h"
#include "windows/framework/animators/window_animator.h"

namespace Common::Windows {

/// One curve gives both the root's scale and the group's alpha. The group ignores taps meanwhile.
class WindowAnimatorScaler final : public WindowAnimator {
public:
    Ref<SceneObject> _root;
    Ref<ui::Box> _canvasGroup;
    float _showTime = 0.5f;
    float _hideTime = 0.3f;
    Curve _showScale, _hideScale;

    void Show() override { Restart(_showScale, _showTime); }
    void Hide() override { Restart(_hideScale, _hideTime); }
    float GetShowTime() const override { return _showTime; }
    float GetHideTime() const override { return _hideTime; }

private:
    void Restart(const Curve& curve, float seconds);
    Routine Process(Curve curve, float seconds);

    RoutineHandle _routine;
};

} // namespace Common::Windows
