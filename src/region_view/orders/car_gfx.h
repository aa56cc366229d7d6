#pragma once

#include "engine/animation/animator.h"
#include "foundation/objects/animation_container.h"

/// How a car comes and goes. It leaves its parent at once, so that it can drive off even when its parking is gone.
class AbstractCarGfx : public Component {
public:
    float _rizeDuration = 0;
    float _demolishDuration = 0;

    /// Whether it has arrived.
    bool Rized() const { return _rized; }
    void Demolish();

protected:
    virtual void StartRize() {}
    virtual void StartDemolish() = 0;

private:
    void OnCreate() override;

    bool _rized = false;
};

/// Driven by three clips.
class AnimationCarGfx : public AbstractCarGfx {
public:
    AnimationContainer _rize;
    AnimationContainer _idle;
    AnimationContainer _demolish;

private:
    void StartRize() override;
    void StartDemolish() override;
    void Idle();

    bool _demolished = false;
};

/// Driven by a state machine, which rises by itself.
class CarGfx : public AbstractCarGfx {
public:
    Ref<engine::Animator> _animator;
    std::string _demolishTrigger;

private:
    void StartDemolish() override { _animator->SetTrigger(_demolishTrigger); }
};
