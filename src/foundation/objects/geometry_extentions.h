#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine::ui {
class Box;
}

namespace RectExtentions {

/// The middle of the box in world space, wherever its pivot is.
engine::Vec3 GetCenter(engine::ui::Box& box);

} // namespace RectExtentions

namespace Vector3Extentions {

/// The point of a Bézier curve of any order; `time` is not clamped. Throws without control points.
engine::Vec3 GetBezieBoint(std::vector<engine::Vec3> points, float time);

} // namespace Vector3Extentions
