#pragma once

#include "engine/animation/animator.h"
#include "engine/prelude.h"

namespace Emberfold {

class Digger;

/// The body of a dragon. It glides after the piece, turns to its target and acts out what it is doing.
class DiggerGraphics : public Component {
public:
    enum class State { Idle, Dig, Win };

    /// Seconds.
    float _motionSmooth = 0.1f;
    float _rotationSmooth = 0.1f;

    /// `graphics` is the object that it moves and turns.
    void Init(Digger& digger, SceneObject& graphics);
    void Dispose();
    State CurrentState() const;

protected:
    virtual void SetState(State state) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void SetWinning(bool winning);
    void Place();

    Ref<Digger> _digger;
    Ref<SceneObject> _graphics;
    Vec3 _graphicsPosition, _graphicsPositionVelocity;
    Vec3 _goalDirection, _goalPositionVelocity;
    bool _winning = false;
};

class DiggerGraphicsAnimation final : public DiggerGraphics {
public:
    Ref<engine::AnimationPlayer> _animation;
    engine::AnimationClip _idle, _attack, _win;
    float _blend = 0.1f;

private:
    void SetState(State state) override;
};

class DiggerGraphicsAnimator final : public DiggerGraphics {
public:
    Ref<engine::Animator> _animator;
    /// Triggers.
    std::string _idle, _attack, _win;

private:
    void SetState(State state) override {
        _animator->SetTrigger(state == State::Win ? _win : state == State::Dig ? _attack : _idle);
    }
};

/// Gives a dragon the body of its level.
class DiggerGraphicsSpawner final : public Component {
public:
    Ref<SceneObject> _graphigsRoot;
    Ref<Digger> _digger;
    /// By level; the last serves every higher one.
    std::vector<Template<DiggerGraphics>> _templates;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(int level);
    void Release();

    std::optional<int> _level;
    Ref<DiggerGraphics> _currentGraphics;
};

} // namespace Emberfold
