/*
 * Turns followed objects and widgets into canvas positions, and hands lists of points to the curve
 * helper.
 */
#include "minigame/model/common/point.h"

#include "minigame/model/camera/main_camera.h"
#include "minigame/model/common/extentions.h"

namespace Emberfold {

std::optional<Vec3> TransformPoint::GetCanvasPosition() const {
    if (!_transform || !MainCamera::Instance()) return std::nullopt;
    return MainCamera::Instance()->GetCanvasPosition(_transform->Position());
}

std::optional<Vec3> RectTransformPoint::GetCanvasPosition() const {
    if (!_transform) return std::nullopt;
    return RectTransformExtentions::GetCenter(*_transform);
}

Vec3 PointExtentions::GetBeziePoint(const std::vector<PointPtr>& points, float t) {
    std::vector<Vec3> positions;
    // Position() falls back to the last known place, so a point whose object is gone still counts
    // and the curve keeps its shape.
    for (const PointPtr& point : points) positions.push_back(point->Position());
    return Vector3Extentions::GetBezieBoint(std::move(positions), t);
}

} // namespace Emberfold
