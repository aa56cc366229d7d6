#include "engine/animation/animation_player.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace engine {

/// Steps every enabled player; it comes into being with the first of them.
class AnimationPlayer::Driver : public Object {
public:
    Driver() {
        Runtime::EachFrame(Runtime::Phase::Animation, this, [] {
            LiveSet<AnimationPlayer>::ForEach(
                [](AnimationPlayer& player) { Guarded([&] { player.Advance(Time::Delta()); }); });
        });
    }
};

AnimationPlayer::Placement AnimationPlayer::Placement::Of(const SceneObject& object) {
    return {object.Offset(), object.LocalRotation(), object.LocalScale()};
}

void AnimationPlayer::OnEnable() {
    Global<Driver>();
    _seat.Take(*this);
    if (_playOnEnable) Play(_playOnEnable);
}

void AnimationPlayer::Play(AnimationClip clip) {
    Begin(std::move(clip), 1, 0);
}

void AnimationPlayer::Blend(AnimationClip clip, float weight, float fadeSeconds) {
    Begin(std::move(clip), weight, fadeSeconds);
}

void AnimationPlayer::Hold(AnimationClip clip, float seconds) {
    Load(std::move(clip), 1, 0);
    _speed = 0;
    Seek(seconds);
}

void AnimationPlayer::Begin(AnimationClip clip, float weight, float fadeSeconds) {
    Load(std::move(clip), weight, fadeSeconds);
    ShowPose();
    // An entry event may start another clip, so it runs on its own copy.
    std::shared_ptr(_clip)->FireEnterEvents();
}

void AnimationPlayer::Load(AnimationClip clip, float weight, float fadeSeconds) {
    _playing = static_cast<bool>(clip);
    _clip = std::make_shared<const AnimationClip>(std::move(clip));
    _time = _faded = 0;
    _speed = 1;
    _weight = weight;
    _fadeSeconds = _clip->Loops() ? fadeSeconds : std::min(fadeSeconds, _clip->Length());
    _fading.clear();
    if (_fadeSeconds > 0) RememberPose(Node());
}

void AnimationPlayer::RememberPose(SceneObject& object) {
    _fading.push_back({object, Placement::Of(object)});
    for (const auto& child : object.Children()) RememberPose(*child);
}

void AnimationPlayer::Seek(float seconds) {
    if (!_clip) return;
    _time = std::clamp(seconds, 0.f, _clip->Length());
    ShowPose();
}

void AnimationPlayer::ShowPose() {
    if (Fade() >= 1) _fading.clear();
    std::erase_if(_fading, [](const FadingObject& entry) { return !entry.object; });
    std::vector<Placement> before;
    for (const FadingObject& entry : _fading) before.push_back(Placement::Of(*entry.object));

    std::shared_ptr(_clip)->Sample(_time);

    // Only what the clip has moved is eased, so that other code can go on moving the rest.
    for (size_t i = 0; i < std::min(_fading.size(), before.size()); ++i) {
        const auto& [object, start] = _fading[i];
        const Placement posed = Placement::Of(*object);
        if (posed.offset != before[i].offset) object->SetOffset(Lerp(start.offset, posed.offset, Fade()));
        if (posed.rotation != before[i].rotation)
            object->SetLocalRotation(Slerp(start.rotation, posed.rotation, Fade()));
        if (posed.scale != before[i].scale) object->SetLocalScale(Lerp(start.scale, posed.scale, Fade()));
    }
}

void AnimationPlayer::Advance(float seconds) {
    if (!_playing || _speed == 0 || seconds == 0) return;
    const auto clip = _clip;
    const float length = clip->Length();
    const float from = _time == 0 ? -1 : _time, to = _time + seconds * _speed;

    _faded += seconds;
    _time = clip->Loops() ? Repeat(to, length) : std::clamp(to, 0.f, length);
    _playing = clip->Loops() || (to > 0 && to < length);
    if (!_playing) _faded = _fadeSeconds;
    const float wrapped = _time;
    ShowPose();

    clip->FireEvents(from, to);
    if (clip->Loops() && to > length) clip->FireEvents(-1, wrapped);
}

} // namespace engine
