/*
 * Builds a flat ribbon of two vertices per point and two triangles per segment, in world space,
 * and hands it to the draw list with an identity transform. The shared merger must be empty on
 * entry, as indices count from 0.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/global.h"
#include "engine/render/camera.h"

namespace engine {

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds = Bounds::Around(_points.empty() ? Vec3() : _points.front(), Vec3(0));
    for (const Vec3& point : _points) bounds.Encapsulate(point);
    // A full width, not half, because a sharp mitre may reach that far.
    return {bounds.min - _width, bounds.max + _width};
}

void LineRenderer::Submit(DrawList& list, const Camera& camera) const {
    const auto count = static_cast<uint32_t>(_points.size());
    if (count < 2) return;

    const Vec3 facing = _flat ? kUp : -camera.Node().Forward();
    const auto sideOf = [&](uint32_t segment) {
        return Normalized(glm::cross(facing, _points[(segment + 1) % count] - _points[segment]));
    };
    const uint32_t segments = _loop ? count : count - 1;
    MeshMerger& ribbon = Global<MeshMerger>();
    std::vector<Vertex>& vertices = ribbon.vertices;
    Mesh::Indices& indices = ribbon.indices;
    for (uint32_t i = 0; i < count; ++i) {
        // The ends of an open line use their one segment for both sides.
        const Vec3 before = sideOf(i > 0 ? i - 1 : _loop ? count - 1 : 0), after = sideOf(std::min(i, segments - 1));
        const Vec3 mitre = Normalized(before + after);
        // Lengthens the mitre to keep the width even: at a right angle, width 2 gives 1 / 0.707 =
        // 1.41. The floor of 0.5 caps it at `_width`.
        const Vec3 side = mitre * (_width / 2 / std::max(glm::dot(mitre, after), 0.5f));
        vertices.push_back({_points[i] - side, facing});
        vertices.push_back({_points[i] + side, facing});
        const uint32_t here = 2 * i, next = 2 * ((i + 1) % count);
        if (i < segments) indices.insert(indices.end(), {here, next, here + 1, here + 1, next, next + 1});
    }

    constexpr Material kBlended{.lit = false, .transparent = true, .twoSided = true};
    ribbon.SwapInto(*_mesh);
    list.Add(_mesh, 0, _material ? *_material : kBlended, Mat4(1), _color, DrawList::Contents::NewEveryFrame);
}

} // namespace engine
