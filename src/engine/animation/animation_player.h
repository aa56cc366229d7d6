#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/live_set.h"

namespace engine {

/// Plays one clip at a time on scaled time, between the updates and the late updates. It pauses while disabled.
class AnimationPlayer : public Component {
public:
    static constexpr float kDefaultFade = 0.3f;

    AnimationPlayer() = default;
    explicit AnimationPlayer(AnimationClip playOnEnable) : _playOnEnable(std::move(playOnEnable)) {}

    AnimationClip _playOnEnable;

    /// From the start at speed 1; the first pose shows at once.
    void Play(AnimationClip clip);
    /// Like Play, but the objects at and below the player ease over from where they are. A lone clip ends up
    /// deciding the whole pose, whatever weight it is given.
    void Blend(AnimationClip clip, float weight = 1, float fadeSeconds = kDefaultFade);
    /// Shows the clip's pose at this time and rests there, at speed 0. A jump is not a start: no entry events fire,
    /// and neither do the events that it passes.
    void Hold(AnimationClip clip, float seconds);
    /// Leaves the pose as it is.
    void Stop() { _playing = false; }
    /// Shows the pose at this time and fires no events.
    void Seek(float seconds);
    /// 0 holds the pose; backwards, no events fire.
    void SetSpeed(float speed) { _speed = speed; }

    bool IsPlaying() const { return _playing; }
    float Speed() const { return _speed; }
    float PlaybackTime() const { return _time; }
    float Weight() const { return _weight * Fade(); }

protected:
    void OnEnable() override;
    void OnDisable() override { _seat.Leave(); }
    virtual void Advance(float seconds);

private:
    struct Placement {
        static Placement Of(const SceneObject& object);
        bool operator==(const Placement&) const = default;

        Vec3 offset;
        Quat rotation;
        Vec3 scale;
    };
    struct FadingObject {
        Ref<SceneObject> object;
        Placement start;
    };
    class Driver;

    void Begin(AnimationClip clip, float weight, float fadeSeconds);
    /// Makes the clip the player's own at its start, without showing a pose.
    void Load(AnimationClip clip, float weight, float fadeSeconds);
    void RememberPose(SceneObject& object);
    float Fade() const { return _fadeSeconds > 0 ? Clamp01(_faded / _fadeSeconds) : 1; }
    void ShowPose();

    /// Shared, because an event may replace the clip that fires it.
    std::shared_ptr<const AnimationClip> _clip;
    std::vector<FadingObject> _fading;
    float _time = 0;
    float _speed = 1;
    float _weight = 1;
    float _fadeSeconds = 0;
    float _faded = 0;
    bool _playing = false;
    LiveSet<AnimationPlayer>::Seat _seat;
};

} // namespace engine
