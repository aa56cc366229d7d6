#include "engine/animation/animation_clip.h"

namespace engine {

AnimationClip::AnimationClip(float seconds, Pose pose) : _length(std::max(seconds, 0.f)), _exists(true) {
    if (pose) Track(std::move(pose));
}

AnimationClip& AnimationClip::Loop() {
    _loops = _length > 0;
    return *this;
}

AnimationClip& AnimationClip::Track(Pose pose) {
    _tracks.push_back(std::move(pose));
    return *this;
}

AnimationClip& AnimationClip::Drive(SceneObject& object, Curve curve, std::function<void(SceneObject&, float)> apply) {
    return Track(
        [target = Ref<SceneObject>(object), curve = std::move(curve), apply = std::move(apply)](float progress) {
            if (target) apply(*target, curve(progress));
        });
}

AnimationClip& AnimationClip::Move(SceneObject& object, Vec3 from, Vec3 to, Curve curve) {
    return Drive(object, std::move(curve),
                 [=](SceneObject& target, float t) { target.SetOffset(LerpUnclamped(from, to, t)); });
}

AnimationClip& AnimationClip::Turn(SceneObject& object, Vec3 from, Vec3 to, Curve curve) {
    return Drive(object, std::move(curve),
                 [=](SceneObject& target, float t) { target.SetLocalRotation(Euler(LerpUnclamped(from, to, t))); });
}

AnimationClip& AnimationClip::Scale(SceneObject& object, Curve scale) {
    return Drive(object, std::move(scale), [](SceneObject& target, float value) { target.SetLocalScale(value); });
}

AnimationClip& AnimationClip::At(float seconds, std::function<void()> event) {
    _events.push_back({seconds, std::move(event)});
    return *this;
}

void AnimationClip::Sample(float seconds) const {
    const float progress = _length > 0 ? Clamp01(seconds / _length) : 1;
    for (const Pose& track : _tracks) track(progress);
}

AnimationClip& AnimationClip::OnEnter(std::function<void()> event) {
    _enterEvents.push_back(std::move(event));
    return *this;
}

void AnimationClip::FireEnterEvents() const {
    for (const auto& event : _enterEvents) event();
}

void AnimationClip::FireEvents(float from, float to) const {
    for (const Event& event : _events) {
        if (event.time > from && event.time <= to) event.action();
    }
}

} // namespace engine
