#pragma once

#include <unordered_map>

#include "foundation/reactive/updatable_collection.h"
#include "region_view/terrain/terrain_chunk.h"
#include "server/records/chunk.h"
#include "state/coordinates/building_coordinates_func.h"

/// Keeps a terrain chunk for every chunk of the region.
class TerrainSpawner : public Component {
public:
    TerrainGroup _group;
    TerrainHeight _terrainHeight;
    NoisePtr _height;
    NoisePtr _warm;
    NoisePtr _random;
    Template<TerrainChunk> _template;

    void Construct(std::shared_ptr<BuildingCoordinatesFunc> coordinates) { _coordinatesFunc = std::move(coordinates); }
    /// Also moves the spawner onto the middle of the first cell of the player's chunk.
    void Init(const IUpdatableCollection<Chunk>& chunks, std::shared_ptr<const IReadOnlyMask> mask);

private:
    INJECT(Construct);

    void OnDestroy() override { _subs.TryDispose(); }
    void Clear();
    void OnChunkCreated(const UnitPtr<Chunk>& chunk);
    void OnChunkDestroying(const UnitPtr<Chunk>& chunk);

    std::shared_ptr<BuildingCoordinatesFunc> _coordinatesFunc;
    std::shared_ptr<const IReadOnlyMask> _mask;
    std::unordered_map<Vec2i, Ref<TerrainChunk>> _spawnedChunks;
    Subscriptions _subs;
};
