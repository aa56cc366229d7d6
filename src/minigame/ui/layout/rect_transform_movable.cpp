/*
 * Moves an object smoothly after its goal and signals each time it comes within reach.
 */
#include "minigame/ui/layout/rect_transform_movable.h"

namespace Emberfold {

void RectTransformMovable::SetGoal(Ref<SceneObject> goal, bool instant) {
    _goal = std::move(goal);
    if (!_goal) return;
    if (instant) Node().SetPosition(_goal->Position());
    // A glide starts as not arrived, so the signal comes even if the goal is already near.
    _previousInGoal = instant;
}

bool RectTransformMovable::InGoal() const {
    return !_goal || glm::distance(_goal->Position(), Node().Position()) <= kEpsilion;
}

void RectTransformMovable::OnLateUpdate() {
    if (!_goal) return;
    Node().SetPosition(engine::SmoothDamp(Node().Position(), _goal->Position(), _velocity, _smooth, Time::Delta()));
    const bool arrived = InGoal();
    if (!std::exchange(_previousInGoal, arrived) && arrived) _goalReached();
}

} // namespace Emberfold
