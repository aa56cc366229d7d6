#include "foundation/objects/animation_container.h"

using engine::AnimationClip, engine::AnimationPlayer;

void AnimationExtentions::SetClip(AnimationPlayer& animation, const AnimationClip& clip, float blend) {
    blend > 0 ? animation.Blend(clip, blend) : animation.Play(clip);
}

void AnimationExtentions::SetClipToTime(AnimationPlayer& animation, const AnimationClip& clip, float seconds) {
    animation.Hold(clip, seconds);
}

void AnimationExtentions::ToStartClip(AnimationPlayer& animation, const AnimationClip& clip) {
    SetClipToTime(animation, clip, 0);
}

void AnimationExtentions::FinishClip(AnimationPlayer& animation, const AnimationClip& clip) {
    SetClipToTime(animation, clip, clip.Length());
}

void AnimationContainer::Play() const {
    if (_animation) AnimationExtentions::SetClip(*_animation, _clip, _blend);
}

engine::Wait AnimationContainer::Call() const {
    Play();
    return Duration();
}

void AnimationContainer::ToStart() const {
    AnimationExtentions::ToStartClip(*_animation, _clip);
}

void AnimationContainer::CallMomentum() const {
    AnimationExtentions::FinishClip(*_animation, _clip);
}
