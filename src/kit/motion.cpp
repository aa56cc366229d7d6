/*
 * Makes animation slots by pairing an object's player with a clip; the presets differ in the clip
 * they hand to Clip, and none of them starts it. Pulse and Flag add a component to the object
 * instead of returning a slot.
 */
#include "kit/motion.h"

using engine::AnimationClip;

namespace kit::motion {

AnimationContainer Clip(SceneObject& object, float seconds, std::function<void(float)> pose) {
    return Clip(object, AnimationClip(seconds, std::move(pose)));
}

AnimationContainer Clip(SceneObject& object, AnimationClip clip) {
    AnimationContainer slot;
    slot._animation = object.GetOrAdd<engine::AnimationPlayer>();
    slot._clip = std::move(clip);
    return slot;
}

AnimationContainer Fade(ui::Box& box, float from, float to, float seconds) {
    return Clip(box, seconds, Fading(box, from, to));
}

AnimationClip::Pose Fading(ui::Box& box, float from, float to) {
    // The Ref is captured under the same name because a plain [=] would copy the box itself, and
    // the pose would then fade the copy.
    return [=, box = Ref<ui::Box>(box)](float t) { box->SetGroupAlpha(Lerp(from, to, t)); };
}

AnimationContainer PopIn(SceneObject& object, float seconds) {
    return Clip(object, AnimationClip(seconds).Scale(object, Curve::Overshoot()));
}

AnimationContainer PopOut(SceneObject& object, float seconds) {
    return Clip(object, AnimationClip(seconds).Scale(object, Curve::EaseIn(1, 0)));
}

AnimationContainer Bump(SceneObject& object, float seconds) {
    // Pairs of progress and scale: at 0.3 seconds the peak of 1.18 comes after about 0.1.
    return Clip(object, AnimationClip(seconds).Scale(object, {{0, 1}, {0.35f, 1.18f}, {1, 1}}));
}

AnimationContainer SlideIn(ui::Box& box, Vec2 from, float seconds) {
    // Read when the slot is made, so the box must already be at its resting place by then.
    const Vec3 place = box.Node().Offset();
    return Clip(box, AnimationClip(seconds, [box = Ref<ui::Box>(box)](float t) {
                         box->SetGroupAlpha(t);
                     }).Move(box, place + Vec3(from, 0), place, Curve::EaseOut()));
}

void Pulse(SceneObject& object, float swell) {
    // The first and last scale are equal, so the loop has no jump.
    object.Add<engine::AnimationPlayer>(AnimationClip(1.2f).Scale(object, {{0, 1}, {0.5f, 1 + swell}, {1, 1}}).Loop());
}

engine::Animator& Flag(SceneObject& object, const std::string& parameter, std::function<void(bool)> show) {
    // Both states hold their own copy of `show`; anything it keeps by value is not shared between
    // them.
    return object.Add<engine::Animator>()
        .State("off", AnimationClip(0, [show](float) { show(false); }))
        .State("on", AnimationClip(0, [show](float) { show(true); }))
        .OnBool(parameter, true, "on")
        .OnBool(parameter, false, "off");
}

} // namespace kit::motion
