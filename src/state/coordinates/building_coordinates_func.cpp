/*
 * Turns an absolute cell or a world position into a BuildingCoordinate. Both lookups end in
 * Centre, which subtracts two offsets taken from the player's own chunk. Refresh replaces the
 * offsets when the region or the chunk changes, so a coordinate made earlier still refers to the
 * old centre.
 */
#include "state/coordinates/building_coordinates_func.h"

#include "server/records/server_position.h"
#include "state/region/player_data_manager.h"

namespace Core::Managers {

BuildingCoordinatesFunc::BuildingCoordinatesFunc(std::shared_ptr<PlayerDataManager> playerData)
    : _playerData(std::move(playerData)) {
    _subs.push_back(_playerData->Region().Subscribe(this, &BuildingCoordinatesFunc::Refresh));
    _subs.push_back(_playerData->Chunk().Subscribe(this, &BuildingCoordinatesFunc::Refresh));
    Refresh();
}

int BuildingCoordinatesFunc::ChunkSize() const {
    return _playerData->Region().Current().chunkSize;
}

BuildingCoordinate BuildingCoordinatesFunc::Get(Vec2i absolute) const {
    const auto position = ServerPosition::FromAbsolute(absolute, ChunkSize());
    return Centre(position.Cell, position.Chunk, absolute);
}

BuildingCoordinate BuildingCoordinatesFunc::Get(Vec3 worldPosition) const {
    // Floor keeps cells even across zero: x = -10 gives -0.33 and so cell -1, where truncation
    // alone would give 0.
    const Vec2 cell = glm::floor(Vec2(worldPosition.x, worldPosition.z) / BuildingCoordinate::kCellSize);
    return Get(Vec2i(TruncateToInt<int16_t>(cell.x), TruncateToInt<int16_t>(cell.y)) + _absoluteOffset);
}

void BuildingCoordinatesFunc::Refresh() {
    const Chunk& central = _playerData->Chunk().Current();
    // The chunk size enters this offset, which is why a change of region calls for a refresh too.
    _absoluteOffset = central.GetAbsoluteCenter(ChunkSize());
    _chunkOffset = central.GetPosition();
}

BuildingCoordinate BuildingCoordinatesFunc::Centre(Vec2i relative, Vec2i chunk, Vec2i absolute) const {
    return {relative, chunk, absolute, absolute - _absoluteOffset, ChunkToChunkCentered(chunk)};
}

} // namespace Core::Managers
