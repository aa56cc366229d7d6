#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// The one light of a view, and the light that reaches what it misses.
struct Sun {
    /// The way that the light travels.
    Vec3 direction = Normalized(Vec3(0.55f, -0.8f, 0.2f));
    Color color{0.43f, 0.39f, 0.29f};
    Color sky{0.68f, 0.71f, 0.79f};
    Color ground{0.6f, 0.58f, 0.64f};
};

/// What one camera sees at one moment. It owns what it refers to, so it can be drawn after the scene has changed.
class DrawList {
public:
    /// A mesh that is made anew every frame would only spoil the merged batch that it joined.
    enum class Contents { Lasting, NewEveryFrame };

    DrawList(const Mat4& view, const Mat4& projection, const Sun& sun) { Reset(view, projection, sun); }
    /// Empties the list for another moment, keeping its room.
    void Reset(const Mat4& view, const Mat4& projection, const Sun& sun);

    void Add(std::shared_ptr<const Mesh> mesh, size_t subMesh, const Material& material, const Mat4& transform,
             Color tint = kWhite, Contents contents = Contents::Lasting);
    /// One of many copies of a mesh that are drawn together, in the order they come, as one thing at `center`: the
    /// particles of a cloud. Their vertices stay on the GPU however the copies move.
    void AddCopy(std::shared_ptr<const Mesh> mesh, const Material& material, Vec3 center, const Mat4& transform,
                 Color tint);

    bool IsEmpty() const { return _items.empty(); }

    /// Draws into the bound framebuffer. Small lasting meshes that share a material go in one call, whose merged
    /// vertices are kept from frame to frame for as long as the same meshes come in the same order.
    void Draw();

private:
    struct Item {
        std::shared_ptr<const Mesh> mesh;
        size_t subMesh;
        size_t material;
        Mat4 transform;
        Color tint;
        float depth;
        bool merged;
        size_t sequence;
    };

    size_t MaterialIndex(const Material& material);
    float Depth(Vec3 world) const;
    void Sort();

    Mat4 _view;
    Mat4 _worldToProjection;
    Sun _sun;
    std::vector<Material> _materials;
    std::vector<Item> _items;
};

} // namespace engine
