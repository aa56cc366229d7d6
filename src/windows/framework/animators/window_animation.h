#pragma once

#include "foundation/objects/animation_container.h"
#include "windows/framework/animators/window_animator.h"

/// Plays one clip to show and another to hide.
class WindowAnimation final : public Common::Windows::WindowAnimator {
public:
    AnimationContainer _show, _hide;
    /// Despite its name: set, the clips' own lengths count; clear, the two durations below.
    bool _overrideDuration = false;
    float _overrideShowDuration = 0;
    float _overrideHideDuration = 0;

    void Show() override { _show.Play(); }
    void Hide() override { _hide.Play(); }
    float GetShowTime() const override { return _overrideDuration ? _show.DurationFloat() : _overrideShowDuration; }
    float GetHideTime() const override { return _overrideDuration ? _hide.DurationFloat() : _overrideHideDuration; }
};
