#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// A ribbon through points in world space, with mitred corners.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec3> _points;
    float _width = 1;
    Color _color;
    /// Joins the last point to the first.
    bool _loop = false;
    /// Lies level instead of facing the camera.
    bool _flat = false;
    /// Without one, the line is blended in unlit.
    std::shared_ptr<Material> _material;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list, const Camera& camera) const override;

private:
    /// Made anew for every frame that draws it, since it may face the camera.
    mutable std::shared_ptr<Mesh> _mesh = std::make_shared<Mesh>();
};

} // namespace engine
