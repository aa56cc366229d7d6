#pragma once

#include "engine/animation/animator.h"
#include "minigame/ui/effects/particle_effect.h"

namespace Emberfold {

struct ImpactHit {
    Vec3 SourcePoint;
};

/// How a piece shows that it was hit. Hits are only for show: damage is dealt by the clock.
class ImpactReceiver : public Component {
public:
    virtual void Receive(ImpactHit hit) = 0;
};

class ImpactReceiverAnimation final : public ImpactReceiver {
public:
    Ref<engine::AnimationPlayer> _animation;
    engine::AnimationClip _clip;
    float _blend = 0.05f;

    void Receive(ImpactHit hit) override;
};

class ImpactReceiverAnimator final : public ImpactReceiver {
public:
    Ref<engine::Animator> _animator;
    std::string _triggerName;

    void Receive(ImpactHit) override { _animator->SetTrigger(_triggerName); }
};

/// Plays an effect that faces away from the hit.
class ImpactReceiverEffect final : public ImpactReceiver {
public:
    ParticleEffectType _effect{};
    Ref<SceneObject> _source;
    bool _keepHorizontal = false;

    void Receive(ImpactHit hit) override;
};

/// Strikes whatever stands under its point, when an animation tells it to.
class ImpactSource final : public Component {
public:
    Ref<SceneObject> _point;

    void Impact();

private:
    Ref<SceneObject> _struck;
    std::vector<Ref<ImpactReceiver>> _receivers;
};

} // namespace Emberfold
