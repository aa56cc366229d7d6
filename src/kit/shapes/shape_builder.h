#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/render/mesh_renderer.h"

namespace kit {

using MeshPtr = std::shared_ptr<const engine::Mesh>;

/// Composes a flat-shaded mesh from simple solids. A solid stands on `base`, the middle of its underside:
///
///     ShapeBuilder hut;
///     hut.Shadow({}, {7, 6}).Box({}, {10, 6, 8}, kPlaster).Roof({0, 6, 0}, {12, 4, 10}, kTiles);
///     kit::AddModel(parent, hut.Build());
///
/// Solids go into the first sub-mesh; shadows and other see-through patches into the second.
class ShapeBuilder {
public:
    using Drawing = std::function<void(ShapeBuilder&)>;

    /// Level undersides are left out unless this is called first, as it should be for whatever tumbles.
    ShapeBuilder& WithUndersides() {
        _undersides = true;
        return *this;
    }

    /// Draws in a frame of its own, which may be nested.
    ShapeBuilder& At(Vec3 position, const Drawing& draw) { return At(position, Quat(), Vec3(1), draw); }
    ShapeBuilder& At(Vec3 position, float yaw, const Drawing& draw) {
        return At(position, Euler(0, yaw, 0), Vec3(1), draw);
    }
    ShapeBuilder& At(Vec3 position, Quat rotation, const Drawing& draw) {
        return At(position, rotation, Vec3(1), draw);
    }
    ShapeBuilder& At(Vec3 position, Quat rotation, Vec3 scale, const Drawing& draw);
    /// Draws twice: as given, and mirrored in x.
    ShapeBuilder& Mirrored(const Drawing& draw);
    /// Draws this many times, turned evenly about the vertical through `center`.
    ShapeBuilder& Around(Vec3 center, int count, const Drawing& draw);

    ShapeBuilder& Box(Vec3 base, Vec3 size, Color color);
    /// A box whose top measures `top` in x and z instead: a hipped roof, a plinth, or with no top a pyramid.
    ShapeBuilder& Taper(Vec3 base, Vec3 size, Vec2 top, Color color);
    ShapeBuilder& Pyramid(Vec3 base, Vec3 size, Color color) { return Taper(base, size, {}, color); }
    /// A gabled roof with its ridge along x. The two ends may have a colour of their own.
    ShapeBuilder& Roof(Vec3 base, Vec3 size, Color color, std::optional<Color> gable = {});
    /// A convex outline in x and z, clockwise seen from above, raised to a height.
    ShapeBuilder& Prism(Vec3 base, std::span<const Vec2> outline, float height, Color color);
    ShapeBuilder& Cylinder(Vec3 base, float radius, float height, Color color, int sides = 8);
    ShapeBuilder& Cone(Vec3 base, float radius, float height, Color color, int sides = 8);
    /// Turns a profile of (radius, height) points, from the bottom up, about the vertical.
    ShapeBuilder& Lathe(Vec3 base, const std::vector<Vec2>& profile, Color color, int sides = 8);
    ShapeBuilder& Sphere(Vec3 center, float radius, Color color, int sides = 6) {
        return Sphere(center, Vec3(radius), color, sides);
    }
    ShapeBuilder& Sphere(Vec3 center, Vec3 radii, Color color, int sides = 6);
    ShapeBuilder& Dome(Vec3 base, float radius, float height, Color color, int sides = 8);
    /// A rod between two points.
    ShapeBuilder& Beam(Vec3 from, Vec3 to, float thickness, Color color, int sides = 4);

    /// A level rectangle or disc that faces up.
    ShapeBuilder& Tile(Vec3 center, Vec2 size, Color color);
    ShapeBuilder& Disc(Vec3 center, float radius, Color color, int sides = 10);
    /// An upright rectangle that faces -z, for doors and windows.
    ShapeBuilder& Panel(Vec3 base, Vec2 size, Color color);
    /// A convex face, clockwise seen from its front.
    ShapeBuilder& Face(const std::vector<Vec3>& corners, Color color);
    /// A face that is seen from both sides: a wing, a flag, a leaf.
    ShapeBuilder& Sheet(std::vector<Vec3> corners, Color color);

    /// A soft dark oval. Put it a little above the ground, or the two will flicker.
    ShapeBuilder& Shadow(Vec3 center, Vec2 radii, float strength = 0.28f, int sides = 8);
    /// A see-through oval that fades out towards its rim.
    ShapeBuilder& Glow(Vec3 center, Vec2 radii, Color color, int sides = 8);
    /// A soft dark rim around a rectangle, where walls meet the ground.
    ShapeBuilder& BoxShadow(Vec3 center, Vec2 size, float reach, float strength = 0.3f);

    MeshPtr Build() const;

private:
    /// Joins two rings of equally many corners.
    void Band(const std::vector<Vec3>& lower, const std::vector<Vec3>& upper, Color color);
    void Solid(const std::vector<std::vector<Vec3>>& rings, Color color);
    void Fade(const std::vector<Vec3>& inner, const std::vector<Vec3>& outer, Color color);
    void AddTriangle(engine::Mesh::Indices& indices, uint32_t a, uint32_t b, uint32_t c) const;

    Mat4 _frame{1};
    bool _mirrored = false;
    bool _undersides = false;
    std::vector<engine::Vertex> _vertices;
    engine::Mesh::Indices _solids;
    engine::Mesh::Indices _decals;
};

/// The mesh of this name, drawn on first use and shared for the rest of the run.
MeshPtr SharedMesh(const std::string& name, const ShapeBuilder::Drawing& draw);

/// A new child object that shows the mesh.
engine::MeshRenderer& AddModel(SceneObject& parent, MeshPtr mesh, Vec3 position = {},
                               std::shared_ptr<engine::Material> material = nullptr);

} // namespace kit
