/*
 * Takes the six planes out of a camera matrix and tests boxes against them.
 */
#include "engine/render/frustum.h"

namespace engine {

Frustum Frustum::From(const Mat4& worldToProjection) {
    const Mat4 rows = glm::transpose(worldToProjection);
    Frustum frustum;
    for (int i = 0; i < 6; ++i) {
        // A visible point has -w <= x <= w, so w + x and w - x are the left and right planes'
        // distances.
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        const float length = glm::length(Vec3(plane));
        frustum.planes[static_cast<size_t>(i)] = {Vec3(plane) / length, plane.w / length};
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    const Vec3 center = bounds.Center(), extents = bounds.Extents();
    return std::ranges::none_of(planes, [&](const Plane& plane) {
        // The box's reach along the normal.
        return plane.DistanceTo(center) < -glm::dot(extents, glm::abs(plane.normal));
    });
}

} // namespace engine
