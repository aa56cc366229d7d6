#pragma once

#include "engine/animation/animator.h"
#include "foundation/prelude.h"
#include "foundation/timing/task_trigger.h"

/// A figure on the stage that stays upright, faces the camera and can walk.
class Character : public Component {
public:
    Ref<SceneObject> _toFace;
    /// World units a second.
    float _speed = 1;
    Ref<engine::Animator> _animator;
    /// An int parameter: 1 while walking to its right, -1 while walking any other way, 0 at rest.
    std::string _walkBlend;

    Task<> Move(Vec3 position, CancellationToken token);

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override { _trigger.Set(); }

    TaskTrigger<> _trigger;
    Vec3 _goal;
};
