/*
 * Samples the curve at t and again 0.05 further on, and faces the object from the first sample
 * towards the second.
 */
#include "minigame/model/map/bezie.h"

#include "minigame/model/common/extentions.h"

namespace Emberfold {

std::vector<Vec3> Bezie::GetPoints() const {
    std::vector<Vec3> positions;
    for (const auto& point : _points) {
        // An unset reference is skipped, so the curve is built from the remaining points in their
        // order.
        if (point) positions.push_back(point->Position());
    }
    return positions;
}

void Bezie::Translate(SceneObject& transform, float t) const {
    constexpr float kEpsilion = 0.05f;
    const Vec3 here = Vector3Extentions::GetBezieBoint(GetPoints(), t);
    const Vec3 ahead = Vector3Extentions::GetBezieBoint(GetPoints(), t + kEpsilion);
    transform.SetPosition(here).SetRotation(engine::LookRotation(ahead - here));
}

} // namespace Emberfold
