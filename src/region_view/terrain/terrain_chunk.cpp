/*
 * Chooses the meshes of a chunk's cells once, then combines the visible ones into a mesh per run
 * of cells, layer and level of detail. Init goes down from chunk to level to submesh to renderer,
 * and the renderers come back up for the LOD group. Mask changes only mark the chunk dirty, and
 * the next update sends the rebuild down the same path. Runs are ranges of the flat index of
 * PlacedMeshes, which also leads to the mask's cell.
 */
#include "region_view/terrain/terrain_chunk.h"

#include "region_view/grid.h"

namespace {

PlacedMeshes ComputeTerrain(const TerrainGroup& group, const TerrainHeight& height, const NoiseGroup& noises,
                            Vec2i globalChunk, int resolution) {
    AdvMatrix::Array2D<PlacedMesh> cells(static_cast<size_t>(std::max(resolution, 0)));
    for (int x = 0; x < resolution; ++x) {
        for (int y = 0; y < resolution; ++y) {
            // Noise is read at the absolute cell, while the position is relative to the chunk.
            // With resolution 11, cell (3, 4) of chunk (2, -1) is (25, -7).
            cells[x].push_back(PlacedMesh::Compute(group, height, noises, globalChunk * resolution + Vec2i(x, y),
                                                   RegionGrid::CornerOf({x, y})));
        }
    }
    return PlacedMeshes(std::move(cells));
}

} // namespace

void TerrainChunkRenderer::Init(int flattenIndex, int length, int lod, int submesh) {
    _flattenIndex = flattenIndex;
    _length = length;
    _lod = lod;
    _submesh = submesh;
    // The renderer keeps this one mesh, and UpdateGfx refills it in place.
    _renderer->_mesh = _mesh;
}

void TerrainChunkRenderer::UpdateGfx(const PlacedMeshes& terrain, const IReadOnlyMaskChunk& mask) {
    std::vector<engine::Mesh::Placement> shown;
    for (int i = _flattenIndex; i < _flattenIndex + _length; ++i) {
        if (!mask[terrain.FlattenToPosition(i)]) continue;
        shown.push_back(
            {terrain[i].MeshAt(_lod, _submesh), static_cast<size_t>(_submesh), terrain[i].RelativeLocation.AsMatrix()});
    }
    _mesh->Combine(shown);
}

std::vector<Ref<engine::Renderer>> TerrainChunkSubmesh::Init(const PlacedMeshes& terrain, int lod, int submesh) {
    // Lets Init run again without leaving the former units behind.
    for (const auto& unit : std::exchange(_spawnedUnits, {})) unit->Node().Destroy();

    std::vector<Ref<engine::Renderer>> renderers;
    int start = 0;
    // Closes the run from start up to, but not including, end, and starts the next one there.
    const auto endRun = [&](int end) {
        const auto unit = _spawnedUnits.emplace_back(_template.Instantiate(Node()));
        unit->Init(start, end - start, lod, submesh);
        renderers.emplace_back(unit->_renderer);
        start = end;
    };
    size_t total = 0;
    for (int i = 0; i < terrain.FlattenLength(); ++i) {
        const auto mesh = terrain[i].MeshAt(lod, submesh);
        const size_t vertices = mesh ? mesh->Vertices().size() : 0;
        // Counts hidden cells too, so a run stays within the limit whatever the mask shows. At
        // 64,900, a mesh of 200 would make 65,100: the run ends before this cell, which opens the
        // next with a total of 200.
        if ((total += vertices) <= kMaxVertices) continue;
        endRun(i);
        total = vertices;
    }
    // The last run never hits the limit, so it is closed here.
    endRun(terrain.FlattenLength());
    return renderers;
}

void TerrainChunkSubmesh::UpdateGfx(const PlacedMeshes& terrain, const IReadOnlyMaskChunk& mask) {
    for (const auto& unit : _spawnedUnits) unit->UpdateGfx(terrain, mask);
}

std::vector<Ref<engine::Renderer>> TerrainChunkLod::Init(const PlacedMeshes& terrain, int lod) {
    std::vector<Ref<engine::Renderer>> renderers;
    for (int layer = 0; const auto& submesh : _submeshes)
        std::ranges::copy(submesh->Init(terrain, lod, layer++), std::back_inserter(renderers));
    return renderers;
}

void TerrainChunkLod::UpdateGfx(const PlacedMeshes& terrain, const IReadOnlyMaskChunk& mask) {
    for (const auto& submesh : _submeshes) submesh->UpdateGfx(terrain, mask);
}

void TerrainChunk::Init(const TerrainGroup& group, const TerrainHeight& height, const NoiseGroup& noises,
                        std::shared_ptr<const IReadOnlyMask> mask, Vec2i centredChunk, Vec2i globalChunk,
                        int resolution) {
    // The centred position places the chunk and finds its mask, while the global one feeds the
    // noises.
    Node().SetLocalPosition(RegionGrid::CornerOf(centredChunk * resolution));
    _terrain = ComputeTerrain(group, height, noises, globalChunk, resolution);
    // Needs _terrain, which it dereferences, and must come before the mask can ask for a first
    // drawing.
    InitLods();
    FollowMask(std::move(mask), centredChunk).Detach();
}

void TerrainChunk::InitLods() {
    auto levels = _lodGroup->Levels();
    for (int i = 0; i < std::ssize(_lods); ++i) levels.at(i).renderers = _lods[i]->Init(*_terrain, i);
    _lodGroup->SetLevels(std::move(levels));
}

// The mask may not have this chunk yet, so it is asked again every 500 ms.
Task<> TerrainChunk::FollowMask(std::shared_ptr<const IReadOnlyMask> mask, Vec2i centredChunk) {
    while (!(_chunk = mask->Get(centredChunk))) co_await Delay(kSubscribeDelayMs, Lifetime());
    _sub.Dispose();
    _sub = _chunk->Changed().Subscribe(this, &TerrainChunk::MarkDirty);
    // The subscription reports only later changes, so the cells already set need this first
    // drawing.
    MarkDirty();
}

void TerrainChunk::OnUpdate() {
    // While there is no mask chunk, the flag is left untouched. Several changes between two
    // updates cost one rebuild.
    if (!_chunk || !std::exchange(_dirty, false)) return;
    for (const auto& lod : _lods) lod->UpdateGfx(*_terrain, *_chunk);
}
