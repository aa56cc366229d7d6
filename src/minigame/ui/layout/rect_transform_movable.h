#pragma once

#include "engine/prelude.h"

namespace Emberfold {

/// Glides after a goal.
class RectTransformMovable final : public Component {
public:
    /// Seconds.
    float _smooth = 1;
    /// Raised on arrival, but not after a jump.
    Signal<> _goalReached;

    void SetGoal(Ref<SceneObject> goal, bool instant = false);
    /// True without a goal too.
    bool InGoal() const;

private:
    static constexpr float kEpsilion = 3;

    void OnLateUpdate() override;

    Ref<SceneObject> _goal;
    Vec3 _velocity;
    bool _previousInGoal = true;
};

} // namespace Emberfold
