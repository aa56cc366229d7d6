/*
 * Sorts the region's chunks and building cells by owner and passes them to that owner's painter.
 * `Init` starts afresh, subscribes to new units and then feeds in the present ones through the
 * same handlers. Painters are made on demand, when an owner first turns up.
 */
#include "region_view/outline/ountline_painter_list.h"

#include "foundation/objects/object_extentions.h"
#include "region_view/players.h"

void OuntlinePainterList::Construct(std::shared_ptr<RegionManager> region,
                                    std::shared_ptr<BuildingCoordinatesFunc> coordinates) {
    _region = std::move(region);
    _coordinates = std::move(coordinates);
}

void OuntlinePainterList::Init() {
    Clear();
    _subs.push_back(_region->Chunks().UnitCreated().Subscribe(this, &OuntlinePainterList::OnChunkCreated));
    _subs.push_back(_region->BuildPoints().UnitCreated().Subscribe(this, &OuntlinePainterList::OnBuildPointCreated));
    for (const auto& chunk : _region->Chunks().Collection()) OnChunkCreated(chunk);
    for (const auto& cell : _region->BuildPoints().Collection()) OnBuildPointCreated(cell);
}

void OuntlinePainterList::Clear() {
    _subs.TryDispose();
    // The map is emptied before the painters are destroyed, so it does not refer to one that is
    // going.
    for (const auto& [owner, painter] : std::exchange(_spawnedUnits, {}))
        ObjectExtentions::TryDestroySceneObject(painter);
}

void OuntlinePainterList::OnChunkCreated(const UnitPtr<Chunk>& chunk) {
    GetPainter(chunk->Current().ownerId).UpdateChunk(chunk->Current());
}

void OuntlinePainterList::OnBuildPointCreated(const UnitPtr<BuildCell>& cell) {
    GetPainter(cell->Current().ownerId).UpdateBuilding(cell->Current());
}

OutlinePainter& OuntlinePainterList::GetPainter(int ownerId) {
    // An unknown owner gets an empty entry here, which the next lines fill through the reference.
    Ref<OutlinePainter>& painter = _spawnedUnits[ownerId];
    if (!painter) {
        painter = _template.Instantiate(Node());
        painter->Init(FindPlayer(*_region, ownerId), _region->Info().Current(), _coordinates);
    }
    return *painter;
}
