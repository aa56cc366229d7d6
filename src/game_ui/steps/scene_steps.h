#pragma once

#include "foundation/objects/animation_container.h"
#include "foundation/objects/transform_location.h"
#include "foundation/timing/task_trigger.h"
#include "game_ui/steps/step_machine.h"

/// Plays a clip and waits for its length.
class AnimationStep final : public Step {
public:
    AnimationContainer _animation;

    Task<> Execute(CancellationToken token) override;

private:
    void OnDestroy() override { _trigger.Set(); }

    TaskTrigger<> _trigger;
    /// Tells the current execution's timer from an earlier one's.
    int _execution = 0;
};

/// Carries the camera from where it is to the target, which may be moving.
class CameraMoveStep final : public Step {
public:
    Ref<SceneObject> _camera, _target;
    float _duration = 0;

    Task<> Execute(CancellationToken token) override;

private:
    void OnUpdate() override;
    void OnDestroy() override { _trigger.Set(); }

    float _startTime = 0;
    TransformLocation _start;
    TaskTrigger<> _trigger;
};
