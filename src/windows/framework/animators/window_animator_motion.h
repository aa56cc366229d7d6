#pragma once

#include "engine/ui/box.h"
#include "foundation/timing/unit_routine.h"
#include "windows/framework/animators/window_animator.h"

/// Slides the root between two anchors while the group fades. The group ignores taps meanwhile.
class WindowAnimatorMotion final : public Common::Windows::WindowAnimator {
public:
    Ref<ui::Box> _canvasGroup;
    Ref<ui::Box> _root;
    Ref<ui::Box> _start, _goal;
    float _showDuration = 0;
    float _hideDuration = 0;
    /// They may overshoot.
    Curve _show, _hide;

    void Show() override { _process.Start(Move(true), *this); }
    void Hide() override { _process.Start(Move(false), *this); }
    float GetShowTime() const override { return _showDuration; }
    float GetHideTime() const override { return _hideDuration; }

private:
    Routine Move(bool showing);

    UnitRoutine _process;
};
