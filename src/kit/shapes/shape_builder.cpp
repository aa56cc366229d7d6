/*
 * Builds meshes out of flat, single-coloured polygons. Most solids become rings of corners, which
 * Solid joins with Band and closes with Face; Face moves the corners into the current frame and
 * appends them to the shared vertex list. Fade writes shadows and glows to a separate index list.
 * At changes the frame and the mirroring for the length of one drawing and then restores both, so
 * drawings can be nested. Build turns the lists into a mesh, and SharedMesh keeps one mesh for
 * each name.
 */
#include "kit/shapes/shape_builder.h"

#include <unordered_map>

#include "kit/shapes/world_colors.h"

namespace kit {
namespace {

using Ring = std::vector<Vec3>;

/// Clockwise seen from above, with a flat side to the front.
Ring Oval(Vec3 center, Vec2 radii, int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        // The half step turns a side, not a corner, to the front. With 4 sides the first corner is
        // at 225 degrees, the same (-x, -z) corner that Rectangle starts with.
        const float angle = engine::kPi * (1 + static_cast<float>(2 * i + 1) / static_cast<float>(sides));
        ring.push_back(center + Vec3(std::sin(angle) * radii.x, 0, std::cos(angle) * radii.y));
    }
    return ring;
}

Ring Rectangle(Vec3 center, Vec2 size) {
    const Vec2 half = size / 2.f;
    return {center + Vec3(-half.x, 0, -half.y), center + Vec3(-half.x, 0, half.y), center + Vec3(half.x, 0, half.y),
            center + Vec3(half.x, 0, -half.y)};
}

struct MeshLibrary : std::unordered_map<std::string, MeshPtr> {};

} // namespace

ShapeBuilder& ShapeBuilder::At(Vec3 position, Quat rotation, Vec3 scale, const Drawing& draw) {
    // The new transform stands on the right, so points go through the inner frame first and the
    // outer one after. A negative scale product flips the mirroring, and a second mirror inside
    // the first cancels it.
    const Mat4 outer = std::exchange(_frame, _frame * engine::Compose(position, rotation, scale));
    const bool wasMirrored = std::exchange(_mirrored, _mirrored != (scale.x * scale.y * scale.z < 0));
    draw(*this);
    _frame = outer;
    _mirrored = wasMirrored;
    return *this;
}

ShapeBuilder& ShapeBuilder::Mirrored(const Drawing& draw) {
    // Draw one half only: whatever crosses x = 0 is there twice.
    draw(*this);
    return At({}, Quat(), {-1, 1, 1}, draw);
}

ShapeBuilder& ShapeBuilder::Around(Vec3 center, int count, const Drawing& draw) {
    for (int i = 0; i < count; ++i) At(center, 360.f * static_cast<float>(i) / static_cast<float>(count), draw);
    return *this;
}

void ShapeBuilder::AddTriangle(engine::Mesh::Indices& indices, uint32_t a, uint32_t b, uint32_t c) const {
    // Mirroring reverses the winding, and swapping two corners turns the triangle's front outwards
    // again.
    indices.insert(indices.end(), {a, _mirrored ? c : b, _mirrored ? b : c});
}

ShapeBuilder& ShapeBuilder::Face(const std::vector<Vec3>& corners, Color color) {
    // Solids that narrow to an edge or a tip hand in the same corner more than once.
    Ring points;
    for (size_t i = 0; i < corners.size(); ++i) {
        // Drops a corner equal to the one after it. A cone's side arrives as two base corners and
        // the tip twice, and leaves as a triangle; its top is one point repeated, so nothing is
        // left and the face is skipped.
        if (corners[i] != corners[(i + 1) % corners.size()])
            points.push_back(engine::TransformPoint(_frame, corners[i]));
    }
    if (points.size() < 3) return *this;

    // Taken from the first three corners, so a face must be flat and these three must not lie on
    // one line. Faces share no vertices, which keeps the edges sharp.
    const Vec3 normal =
        glm::normalize(glm::cross(points[1] - points[0], points[2] - points[0])) * (_mirrored ? -1.f : 1.f);
    const auto first = static_cast<uint32_t>(_vertices.size());
    const engine::Color32 bytes = color.Bytes();
    for (const Vec3& point : points) _vertices.push_back({point, normal, bytes});
    // A fan around the first corner: five corners give 0-1-2, 0-2-3 and 0-3-4. This covers convex
    // outlines only.
    for (uint32_t i = 2; i < points.size(); ++i) AddTriangle(_solids, first, first + i - 1, first + i);
    return *this;
}

ShapeBuilder& ShapeBuilder::Sheet(std::vector<Vec3> corners, Color color) {
    // A face is visible from one side, so the reversed corners add the other side with the
    // opposite normal.
    Face(corners, color);
    std::ranges::reverse(corners);
    return Face(corners, color);
}

void ShapeBuilder::Band(const Ring& lower, const Ring& upper, Color color) {
    // Both rings need the same number of corners in the same order, since corner i is joined to
    // corner i.
    for (size_t i = 0; i < lower.size(); ++i) {
        const size_t next = (i + 1) % lower.size();
        Face({lower[i], lower[next], upper[next], upper[i]}, color);
    }
}

// Takes at least one ring, ordered from bottom to top; in the other order the sides would face
// inwards.
void ShapeBuilder::Solid(const std::vector<Ring>& rings, Color color) {
    for (size_t i = 1; i < rings.size(); ++i) Band(rings[i - 1], rings[i], color);
    Face(rings.back(), color);
    // Cameras look down on the world, so an underside that stays level is never seen.
    const bool level = _frame[1].y > 0.99f * glm::length(Vec3(_frame[1]));
    if (!level || _undersides) Face({rings.front().rbegin(), rings.front().rend()}, color);
}

ShapeBuilder& ShapeBuilder::Box(Vec3 base, Vec3 size, Color color) {
    return Taper(base, size, {size.x, size.z}, color);
}

ShapeBuilder& ShapeBuilder::Taper(Vec3 base, Vec3 size, Vec2 top, Color color) {
    // A top of zero makes a pyramid, and zero in one direction makes a ridge, because Face drops
    // the doubled corners.
    Solid({Rectangle(base, {size.x, size.z}), Rectangle(base + Vec3(0, size.y, 0), top)}, color);
    return *this;
}

ShapeBuilder& ShapeBuilder::Roof(Vec3 base, Vec3 size, Color color, std::optional<Color> gable) {
    const Ring eaves = Rectangle(base, {size.x, size.z});
    // The ridge runs along x at full height, and the gables close its two ends. The underside
    // stays open.
    const Vec3 left = base + Vec3(-size.x / 2, size.y, 0), right = base + Vec3(size.x / 2, size.y, 0);
    Face({eaves[3], eaves[0], left, right}, color).Face({eaves[1], eaves[2], right, left}, color);
    return Face({eaves[0], eaves[1], left}, gable.value_or(color))
        .Face({eaves[2], eaves[3], right}, gable.value_or(color));
}

ShapeBuilder& ShapeBuilder::Prism(Vec3 base, std::span<const Vec2> outline, float height, Color color) {
    Ring lower, upper;
    for (const Vec2& corner : outline) {
        lower.push_back(base + Vec3(corner.x, 0, corner.y));
        upper.push_back(base + Vec3(corner.x, height, corner.y));
    }
    // The outline must be convex and clockwise seen from above, like the other rings.
    Solid({lower, upper}, color);
    return *this;
}

ShapeBuilder& ShapeBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, Color color, int sides) {
    std::vector<Ring> rings;
    // A profile point is a radius and a height above the base, listed upwards; a radius of 0
    // closes the shape in a tip.
    for (const Vec2& point : profile) rings.push_back(Oval(base + Vec3(0, point.y, 0), Vec2(point.x), sides));
    if (!rings.empty()) Solid(rings, color);
    return *this;
}

ShapeBuilder& ShapeBuilder::Cylinder(Vec3 base, float radius, float height, Color color, int sides) {
    return Lathe(base, {{radius, 0}, {radius, height}}, color, sides);
}

ShapeBuilder& ShapeBuilder::Cone(Vec3 base, float radius, float height, Color color, int sides) {
    return Lathe(base, {{radius, 0}, {0, height}}, color, sides);
}

ShapeBuilder& ShapeBuilder::Sphere(Vec3 center, Vec3 radii, Color color, int sides) {
    const int bands = std::max(sides / 2 + 1, 2);
    // The poles are written out because the sine of pi is not exactly 0 in floats, which would
    // leave a tiny ring for a tip. Eight sides give 5 bands, with rings between the poles every 36
    // degrees.
    std::vector<Vec2> profile{{0, -1}};
    for (int i = 1; i < bands; ++i) {
        const float angle = engine::kPi * static_cast<float>(i) / static_cast<float>(bands);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    profile.emplace_back(0, 1);
    // The unit sphere is stretched by the frame. Face computes normals after that, so they fit the
    // stretched shape.
    return At(center, Quat(), radii, [&](ShapeBuilder& unit) { unit.Lathe({}, profile, color, sides); });
}

ShapeBuilder& ShapeBuilder::Dome(Vec3 base, float radius, float height, Color color, int sides) {
    // Steps of about 30 degrees along a quarter circle: 0.87 and 0.5 are its cosine and sine.
    return Lathe(base, {{radius, 0}, {radius * 0.87f, height * 0.5f}, {radius * 0.5f, height * 0.87f}, {0, height}},
                 color, sides);
}

ShapeBuilder& ShapeBuilder::Beam(Vec3 from, Vec3 to, float thickness, Color color, int sides) {
    // Oval measures to the corners, so the radius is enlarged until the flat sides are `thickness`
    // apart: with 4 sides and a thickness of 1 it is 0.707.
    const float radius = thickness / 2 / std::cos(engine::kPi / static_cast<float>(sides));
    return At(from, Quat(engine::kUp, engine::Normalized(to - from)),
              [&](ShapeBuilder& rod) { rod.Cylinder({}, radius, glm::distance(from, to), color, sides); });
}

ShapeBuilder& ShapeBuilder::Tile(Vec3 center, Vec2 size, Color color) {
    return Face(Rectangle(center, size), color);
}

ShapeBuilder& ShapeBuilder::Disc(Vec3 center, float radius, Color color, int sides) {
    return Face(Oval(center, Vec2(radius), sides), color);
}

ShapeBuilder& ShapeBuilder::Panel(Vec3 base, Vec2 size, Color color) {
    const Vec3 half(size.x / 2, 0, 0), up(0, size.y, 0);
    // In this order the face looks to the front, towards -z, and is not drawn from behind.
    return Face({base - half, base - half + up, base + half + up, base + half}, color);
}

void ShapeBuilder::Fade(const Ring& inner, const Ring& outer, Color color) {
    const auto first = static_cast<uint32_t>(_vertices.size()), count = static_cast<uint32_t>(inner.size());
    for (uint32_t i = 0; i < count; ++i) {
        // Inner and outer corners alternate, so corner i is at first + 2 * i and its transparent
        // partner one after it. Blending between the two makes the soft edge.
        _vertices.push_back({engine::TransformPoint(_frame, inner[i]), engine::kUp, color.Bytes()});
        _vertices.push_back({engine::TransformPoint(_frame, outer[i]), engine::kUp, color.WithAlpha(0).Bytes()});
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t here = first + 2 * i, next = first + 2 * ((i + 1) % count);
        // Fills the middle with a fan, which needs two triangles fewer than there are corners:
        // with 4, i = 1 and 2.
        if (i > 0 && i + 1 < count) AddTriangle(_decals, first, here, next);
        AddTriangle(_decals, here, here + 1, next + 1);
        AddTriangle(_decals, here, next + 1, next);
    }
}

ShapeBuilder& ShapeBuilder::Glow(Vec3 center, Vec2 radii, Color color, int sides) {
    // Radii of 10 keep the full colour up to 6 and fade out at 11.
    Fade(Oval(center, radii * 0.6f, sides), Oval(center, radii * 1.1f, sides), color);
    return *this;
}

ShapeBuilder& ShapeBuilder::Shadow(Vec3 center, Vec2 radii, float strength, int sides) {
    return Glow(center, radii, world::kShadow.WithAlpha(strength), sides);
}

ShapeBuilder& ShapeBuilder::BoxShadow(Vec3 center, Vec2 size, float reach, float strength) {
    Fade(Rectangle(center, size), Rectangle(center, size + 2 * reach), world::kShadow.WithAlpha(strength));
    return *this;
}

MeshPtr ShapeBuilder::Build() const {
    // The solids come first even when there are none, so decals never take index 0.
    std::vector<engine::Mesh::Indices> subMeshes{_solids};
    if (!_decals.empty()) subMeshes.push_back(_decals);
    return std::make_shared<engine::Mesh>(_vertices, std::move(subMeshes));
}

MeshPtr SharedMesh(const std::string& name, const ShapeBuilder::Drawing& draw) {
    // The name is the whole key: a later call with the same name gets the first mesh and its
    // `draw` is not run, so anything that changes the shape belongs in the name. The reference
    // stays valid if `draw` itself adds shared meshes, as a rehash does not move the map's
    // elements.
    MeshPtr& mesh = Global<MeshLibrary>()[name];
    if (!mesh) {
        ShapeBuilder shape;
        draw(shape);
        mesh = shape.Build();
    }
    return mesh;
}

engine::MeshRenderer& AddModel(SceneObject& parent, MeshPtr mesh, Vec3 position,
                               std::shared_ptr<engine::Material> material) {
    // The mesh gets a child of its own, so `position` shifts it without moving the parent.
    return parent.AddChild("Model").SetLocalPosition(position).Add<engine::MeshRenderer>(std::move(mesh),
                                                                                         std::move(material));
}

} // namespace kit
