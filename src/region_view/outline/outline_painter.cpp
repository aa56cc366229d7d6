/*
 * Queues cells from chunks and buildings, marks them in a grid once a frame, then traces the
 * grid's borders into pooled line renderers. Init has to come before any cell is added, because
 * the lookups go through the coordinates that it stores.
 */
#include "region_view/outline/outline_painter.h"

#include "region_view/grid.h"
#include "region_view/outline/outline_builder.h"

void OutlinePainter::Init(const UnitPtr<User>& user, RegionInfo regionInfo,
                          std::shared_ptr<BuildingCoordinatesFunc> coordinatesFunc) {
    _sub.Dispose();
    _color = _empty;
    if (user) {
        _sub = user->Subscribe(this, &OutlinePainter::OnUpdated);
        OnUpdated(user->Current());
    }
    _regionInfo = std::move(regionInfo);
    _coordinates = std::move(coordinatesFunc);
}

void OutlinePainter::UpdateChunk(const Chunk& chunk) {
    for (const Vec2i& cell : chunk.GetAbsolutePointsInRadiusCenter(_regionInfo.privateZone, _regionInfo.chunkSize)) {
        _pending.push_back(_coordinates->Get(cell).AbsoluteCentred);
    }
}

void OutlinePainter::OnUpdate() {
    if (_pending.empty()) return;
    // Emptying the queue as it is read lets later frames return early until new cells arrive.
    for (const Vec2i& cell : std::exchange(_pending, {})) _matrix.Set(true, cell.x, cell.y);
    UpdateLines();
}

void OutlinePainter::UpdateLines() {
    const auto borders = OutlineBuilder::BorderSearch::GetBorders(_matrix, std::identity());
    // Each closed border takes one line: two separate patches, one with a hole in it, need three.
    // Patches that grow together need fewer than before.
    _lines.SetLength(borders.size());
    for (size_t i = 0; i < borders.size(); ++i) {
        _lines[i]->_points =
            OutlineBuilder::BorderOffset::Offset(_innerOffset, borders[i].AsLine(RegionGrid::kCellSize, _yOffset));
        _lines[i]->_color = _color;
    }
}
