/*
 * Creates a terrain chunk when a region chunk appears and destroys it when that chunk goes. Init
 * may be repeated, since it first drops the old subscriptions and chunks. _spawnedChunks, keyed by
 * chunk position, keeps both handlers in step.
 */
#include "region_view/terrain/terrain_spawner.h"

#include "foundation/objects/object_extentions.h"
#include "region_view/grid.h"

void TerrainSpawner::Init(const IUpdatableCollection<Chunk>& chunks, std::shared_ptr<const IReadOnlyMask> mask) {
    Clear();
    _mask = std::move(mask);
    // The halving is in whole numbers: a chunk size of 11 gives 0.5 - 5, or -4.5 cells.
    const float firstCell = (0.5f - static_cast<float>(_coordinatesFunc->ChunkSize() / 2)) * RegionGrid::kCellSize;
    Node().SetPosition({firstCell, Node().Position().y, firstCell});

    _subs.push_back(chunks.UnitCreated().Subscribe(this, &TerrainSpawner::OnChunkCreated));
    _subs.push_back(chunks.UnitDestoying().Subscribe(this, &TerrainSpawner::OnChunkDestroying));
    // Chunks that were there before the subscription raise no event. The mask is already stored,
    // as each new chunk needs it.
    for (const auto& chunk : chunks.Collection()) OnChunkCreated(chunk);
}

void TerrainSpawner::Clear() {
    _subs.TryDispose();
    for (const auto& [position, chunk] : std::exchange(_spawnedChunks, {}))
        ObjectExtentions::TryDestroySceneObject(chunk);
}

void TerrainSpawner::OnChunkCreated(const UnitPtr<Chunk>& chunk) {
    const Vec2i position = chunk->Current().GetPosition();
    // A position reported twice keeps its first terrain.
    if (_spawnedChunks.contains(position)) return;
    const auto terrain = _spawnedChunks[position] = _template.Instantiate(Node());
    terrain->Init(_group, _terrainHeight, {_height, _warm, _random}, _mask,
                  _coordinatesFunc->ChunkToChunkCentered(position), position, _coordinatesFunc->ChunkSize());
}

void TerrainSpawner::OnChunkDestroying(const UnitPtr<Chunk>& chunk) {
    // Extracting also forgets the position, so it can be filled again. An unknown one is ignored.
    if (const auto entry = _spawnedChunks.extract(chunk->Current().GetPosition()))
        ObjectExtentions::TryDestroySceneObject(entry.mapped());
}
