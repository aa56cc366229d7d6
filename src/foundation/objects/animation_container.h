#pragma once

#include "engine/animation/animation_player.h"
#include "engine/prelude.h"

namespace AnimationExtentions {

/// Replaces whatever is playing: outright for a blend of 0, otherwise by fading in to that weight.
void SetClip(engine::AnimationPlayer& animation, const engine::AnimationClip& clip, float blend = 0);
/// These three hold one pose of the clip. Holding is not starting it, so its entry events stay silent.
void SetClipToTime(engine::AnimationPlayer& animation, const engine::AnimationClip& clip, float seconds);
void ToStartClip(engine::AnimationPlayer& animation, const engine::AnimationClip& clip);
void FinishClip(engine::AnimationPlayer& animation, const engine::AnimationClip& clip);

} // namespace AnimationExtentions

/// A clip and the player that it plays on, for a template to fill in: `co_await _open.Call();`
struct AnimationContainer {
    Ref<engine::AnimationPlayer> _animation;
    engine::AnimationClip _clip;
    /// 0 plays outright.
    float _blend = 0;

    float DurationFloat() const { return _clip.Length(); }
    engine::Wait Duration() const { return Seconds(DurationFloat()); }

    /// Starts the clip, if there is a player, without waiting for it.
    void Play() const;
    /// The same, with a wait for the clip's end.
    engine::Wait Call() const;
    /// Holds the first frame.
    void ToStart() const;
    /// Holds the last frame.
    void CallMomentum() const;
};
