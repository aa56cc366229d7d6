#pragma once

#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "region_view/masks/mask_chunk.h"
#include "region_view/terrain/terrain_rules.h"

/// Draws one layer of a run of cells, at one level of detail, as one mesh.
class TerrainChunkRenderer : public Component {
public:
    Ref<engine::MeshRenderer> _renderer;

    void Init(int flattenIndex, int length, int lod, int submesh);
    void UpdateGfx(const PlacedMeshes& terrain, const IReadOnlyMaskChunk& mask);

private:
    const std::shared_ptr<engine::Mesh> _mesh = std::make_shared<engine::Mesh>("Combined");
    int _flattenIndex = 0;
    int _length = 0;
    int _lod = 0;
    int _submesh = 0;
};

/// One layer of one level, split into as many renderers as its vertices need.
class TerrainChunkSubmesh : public Component {
public:
    static constexpr size_t kMaxVertices = 65000;

    Template<TerrainChunkRenderer> _template;

    std::vector<Ref<engine::Renderer>> Init(const PlacedMeshes& terrain, int lod, int submesh);
    void UpdateGfx(const PlacedMeshes& terrain, const IReadOnlyMaskChunk& mask);

private:
    std::vector<Ref<TerrainChunkRenderer>> _spawnedUnits;
};

class TerrainChunkLod : public Component {
public:
    std::vector<Ref<TerrainChunkSubmesh>> _submeshes;

    std::vector<Ref<engine::Renderer>> Init(const PlacedMeshes& terrain, int lod);
    void UpdateGfx(const PlacedMeshes& terrain, const IReadOnlyMaskChunk& mask);
};

/// The trees, rocks and ponds of one chunk. It chooses them once, and shows those whose cells the mask sets.
class TerrainChunk : public Component {
public:
    Ref<engine::LodGroup> _lodGroup;
    std::vector<Ref<TerrainChunkLod>> _lods;

    void Init(const TerrainGroup& group, const TerrainHeight& height, const NoiseGroup& noises,
              std::shared_ptr<const IReadOnlyMask> mask, Vec2i centredChunk, Vec2i globalChunk, int resolution);

private:
    static constexpr int kSubscribeDelayMs = 500;

    void OnUpdate() override;
    void OnDestroy() override { _sub.Dispose(); }
    void InitLods();
    Task<> FollowMask(std::shared_ptr<const IReadOnlyMask> mask, Vec2i centredChunk);
    void MarkDirty() { _dirty = true; }

    std::optional<PlacedMeshes> _terrain;
    MaskChunkPtr _chunk;
    bool _dirty = false;
    Subscription _sub;
};
