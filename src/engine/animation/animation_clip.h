#pragma once

#include <functional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A motion of fixed length, made of tracks that pose objects from the progress, 0 to 1. It is a value:
///
///     AnimationClip(0.3f).Scale(body, Curve::Overshoot()).Move(body, {0, -40, 0}, {}).At(0.2f, playSound);
class AnimationClip {
public:
    using Pose = std::function<void(float progress)>;

    /// No clip: false, and of length 0.
    AnimationClip() = default;
    explicit AnimationClip(float seconds, Pose pose = nullptr);

    explicit operator bool() const { return _exists; }
    float Length() const { return _length; }
    bool Loops() const { return _loops; }

    AnimationClip& Loop();
    AnimationClip& Track(Pose pose);
    // The tracks below skip an object that is gone. Their curves run over the progress.
    /// Sets the local position, or for a widget its offset from where the layout puts it.
    AnimationClip& Move(SceneObject& object, Vec3 from, Vec3 to, Curve curve = Curve::EaseInOut());
    /// Between two sets of Euler angles.
    AnimationClip& Turn(SceneObject& object, Vec3 from, Vec3 to, Curve curve = Curve::EaseInOut());
    AnimationClip& Scale(SceneObject& object, Curve scale);
    /// Calls back whenever playback passes this many seconds.
    AnimationClip& At(float seconds, std::function<void()> event);
    /// Calls back each time a player starts the clip, but not when a looping clip comes round again.
    AnimationClip& OnEnter(std::function<void()> event);

    void Sample(float seconds) const;
    /// Fires the events later than `from` and up to `to`.
    void FireEvents(float from, float to) const;
    void FireEnterEvents() const;

private:
    struct Event {
        float time;
        std::function<void()> action;
    };

    AnimationClip& Drive(SceneObject& object, Curve curve, std::function<void(SceneObject&, float)> apply);

    std::vector<Pose> _tracks;
    std::vector<Event> _events;
    std::vector<std::function<void()>> _enterEvents;
    float _length = 0;
    bool _loops = false;
    bool _exists = false;
};

} // namespace engine
