#pragma once

#include "engine/animation/animation_player.h"
#include "engine/prelude.h"

namespace Emberfold {

/// Plays a figure's walk while it moves, and its calm clip while it stands.
class AnimationByMotion final : public Component {
public:
    Ref<engine::AnimationPlayer> _animation;
    engine::AnimationClip _calm, _walk;
    float _blend = 0.1f;

private:
    void OnStart() override;
    void OnUpdate() override;

    bool _prevoiusWalk = false;
    Vec3 _previousPosition;
};

} // namespace Emberfold
