#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a mesh at its object's place.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material = nullptr)
        : _mesh(std::move(mesh)), _material(std::move(material)) {}

    std::shared_ptr<const Mesh> _mesh;
    /// For the first sub-mesh. Without one, the vertex colours are lit by the sun.
    std::shared_ptr<Material> _material;
    /// For the further sub-meshes, which hold shadows and glows. Without one, they are blended in unlit.
    std::shared_ptr<Material> _decalMaterial;
    /// Multiplies this renderer's colours alone, without parting it from its batch.
    Color _tint;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list, const Camera& camera) const override;
};

} // namespace engine
