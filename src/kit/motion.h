#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/box.h"
#include "foundation/objects/animation_container.h"

/// Ready-made animation slots for templates. Slots on one object share its player, so each replaces the last.
namespace kit::motion {

constexpr float kSeconds = 0.2f;

/// `pose` gets the progress from 0 to 1.
AnimationContainer Clip(SceneObject& object, float seconds, std::function<void(float)> pose);
AnimationContainer Clip(SceneObject& object, engine::AnimationClip clip);

AnimationContainer Fade(ui::Box& box, float from, float to, float seconds = kSeconds);
/// The same as a track, for a clip that moves other things too.
engine::AnimationClip::Pose Fading(ui::Box& box, float from, float to);
/// Grows from nothing, a little too far.
AnimationContainer PopIn(SceneObject& object, float seconds = 0.3f);
AnimationContainer PopOut(SceneObject& object, float seconds = kSeconds);
/// Swells and settles, to draw the eye.
AnimationContainer Bump(SceneObject& object, float seconds = 0.3f);
/// Fades in while it comes to its place from this far off.
AnimationContainer SlideIn(ui::Box& box, Vec2 from, float seconds = kSeconds);

/// Breathes for as long as it is shown.
void Pulse(SceneObject& object, float swell = 0.06f);

/// An animator that calls `show` with the value of a bool parameter whenever that changes, and with false at first.
engine::Animator& Flag(SceneObject& object, const std::string& parameter, std::function<void(bool)> show);

} // namespace kit::motion
