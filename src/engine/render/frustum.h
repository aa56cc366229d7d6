#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

/// The six planes around what a camera sees, facing inwards: left, right, bottom, top, near, far.
struct Frustum {
    static Frustum From(const Mat4& worldToProjection);

    /// True unless the box lies wholly outside one of the planes.
    bool Intersects(const Bounds& bounds) const;

    std::array<Plane, 6> planes;
};

} // namespace engine
