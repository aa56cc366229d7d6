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

    /// Puts both clips on the object's own player, so that each cuts the other short, and counts their lengths.
    static WindowAnimation& Add(SceneObject& window, engine::AnimationClip show, engine::AnimationClip hide);

    // The clips may play on two players, so each call first stops the other one.
    void Show() override {
        Stop(_hide);
        _show.Play();
    }
    void Hide() override {
        Stop(_show);
        _hide.Play();
    }
    float GetShowTime() const override { return _overrideDuration ? _show.DurationFloat() : _overrideShowDuration; }
    float GetHideTime() const override { return _overrideDuration ? _hide.DurationFloat() : _overrideHideDuration; }

private:
    static void Stop(const AnimationContainer& slot) {
        if (slot._animation) slot._animation->Stop();
    }
};
