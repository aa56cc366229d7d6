/*
 * Ties a component's visibility to one cell of a culling mask, with the chunk's change event as
 * the trigger.
 */
#include "region_view/masks/occludee.h"

#include "region_view/buildings/region_presenter.h"
#include "region_view/grid.h"

void Occludee::Construct(Ref<RegionPresenter> region, std::shared_ptr<BuildingCoordinatesFunc> coordinates) {
    const BuildingCoordinate coordinate = coordinates->Get(Node().Position());
    _relative = coordinate.Relative;
    _chunk = region->Culling()->Get(coordinate.ChunkCentered);
    if (!_chunk) return Console::Error(Format("null chunk at {0}", RegionGrid::TextOf(coordinate.ChunkCentered)));
    _sub = _chunk->Changed().Subscribe(this, &Occludee::OnUpdated);
    OnUpdated();
}

void Occludee::OnUpdated() {
    const bool visible = (*_chunk)[_relative];
    // An empty `_state` differs from both true and false, so the first call notifies even when the
    // cell is hidden.
    if (std::exchange(_state, visible) != visible) CullingChanged(visible);
}
