/*
 * Maintains two numbers: the workers granted at the townhall's level and those busy on the owner's
 * cells. The first is recomputed when the townhall or the workers table changes, the second when a
 * cell arrives or changes, or once the earliest clearing time has passed. Construct indexes the
 * region's cells by owner and the cell handlers keep that index current; RefreshBusy reads the
 * index, not the region.
 */
#include "state/building/workers_pointer.h"

#include "foundation/timing/time_utils.h"
#include "state/building/townhall_pointer.h"
#include "state/catalogs/workers.h"
#include "state/region/region_manager.h"

namespace {

void PublishIfChanged(Updatable<int>& number, int value) {
    // The first value is published even when it is 0, because nothing exists to compare it with.
    if (!number.Exists() || number.Current() != value) number.Update(value);
}

} // namespace

void WorkersPointer::Construct(std::shared_ptr<TownhallPointer> townhall, std::shared_ptr<Workers> workers,
                               std::shared_ptr<RegionManager> region,
                               std::shared_ptr<BuildingCoordinatesFunc> coordinates) {
    // Construct can run again: ending the old subscriptions here and clearing the index below keep
    // events from being handled twice and old cells from being counted.
    _subscriptions.TryDispose();
    _townhall = std::move(townhall);
    _workers = std::move(workers);
    _region = std::move(region);
    _coordinates = std::move(coordinates);

    _subscriptions.push_back(_townhall->Updatable().Subscribe(this, &WorkersPointer::RefreshMax));
    _subscriptions.push_back(_workers->Catalog().Subscribe(this, &WorkersPointer::RefreshMax));
    const auto& cells = _region->BuildPoints();
    _cellsByOwner.clear();
    for (const auto& cell : cells.Collection()) _cellsByOwner[cell->Current().ownerId].insert(cell);
    _subscriptions.push_back(cells.UnitCreated().Subscribe(this, &WorkersPointer::OnCellCreated));
    _subscriptions.push_back(cells.UnitUpdated().Subscribe(this, &WorkersPointer::OnCellUpdated));
    _subscriptions.push_back(cells.UnitDestoying().Subscribe(this, &WorkersPointer::OnCellDestroying));
    // This has to follow the filling of the index, or the cells already in the region would be
    // missed.
    RefreshBusy();
}

void WorkersPointer::Refresh() {
    RefreshMax();
    RefreshBusy();
}

WorkersData::Needs WorkersPointer::GetNeeds(const BuildingCoordinate& coordinate) const {
    // The larger of the two axis offsets is the distance, so cells at equal distance form a square
    // ring: (-3, 2) gives 3, as does (3, 3).
    const Vec2i away = glm::abs(coordinate.AbsoluteCentred);
    return _workers->Catalog().Current().GetNeeds(std::max(away.x, away.y));
}

void WorkersPointer::OnUpdate() {
    if (_nextRefreshMs && TimeUtils::UnixNowMs() >= *_nextRefreshMs) RefreshBusy();
}

void WorkersPointer::RefreshMax() {
    const int granted = _workers->Catalog().Current().GetMaxWorkersAmount(_townhall->CurrentLevel());
    // Without a townhall the level reads as 0, and the answer is 0 whatever the table grants for
    // that level.
    PublishIfChanged(_max, _townhall->Updatable().Exists() ? granted : 0);
}

void WorkersPointer::RefreshBusy() {
    const int ownerId = _townhall->Updatable().Current().ownerId;
    const int64_t now = TimeUtils::UnixNowMs();
    int busy = 0;
    _nextRefreshMs.reset();
    if (const auto owned = _cellsByOwner.find(ownerId); owned != _cellsByOwner.end()) {
        for (const auto& unit : owned->second) {
            const BuildCell& cell = unit->Current();
            if (cell.Clear(now)) continue;
            busy += GetNeeds(_coordinates->Get(cell)).workers;
            // The first busy cell seeds the minimum with its own time: ends at 900 and then 500
            // give 900, then 500. With no busy cell it stays empty and OnUpdate does nothing.
            _nextRefreshMs = std::min(_nextRefreshMs.value_or(cell.availableTime), cell.availableTime);
        }
    }
    PublishIfChanged(_busy, busy);
}

void WorkersPointer::OnCellCreated(const UnitPtr<BuildCell>& cell) {
    _cellsByOwner[cell->Current().ownerId].insert(cell);
    RefreshBusy();
}

void WorkersPointer::OnCellUpdated(const BuildCell& previous, const UnitPtr<BuildCell>& cell) {
    // The cell may have changed owner, and only the previous record tells which set still holds
    // it.
    _cellsByOwner[previous.ownerId].erase(cell);
    _cellsByOwner[cell->Current().ownerId].insert(cell);
    RefreshBusy();
}

void WorkersPointer::OnCellDestroying(const UnitPtr<BuildCell>& cell) {
    _cellsByOwner[cell->Current().ownerId].erase(cell);
}
