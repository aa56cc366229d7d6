/*
 * Equips a window with a show and a hide clip, reusing the animation player if its object already
 * has one.
 */
#include "windows/framework/animators/window_animation.h"

WindowAnimation& WindowAnimation::Add(SceneObject& window, engine::AnimationClip show, engine::AnimationClip hide) {
    auto& player = window.GetOrAdd<engine::AnimationPlayer>();
    auto& animation = window.Add<WindowAnimation>();
    animation._show = {player, std::move(show)};
    animation._hide = {player, std::move(hide)};
    // Otherwise both times would be 0, and the window would be destroyed before its hide clip
    // could play.
    animation._overrideDuration = true;
    return animation;
}
