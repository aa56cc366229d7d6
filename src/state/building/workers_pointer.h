#pragma once

#include <unordered_map>
#include <unordered_set>

#include "foundation/prelude.h"
#include "server/records/build_cell.h"
#include "server/records/workers_data.h"
#include "state/coordinates/building_coordinates_func.h"

namespace Core::Managers {
class Workers;
}
class RegionManager;
class TownhallPointer;

/// Counts the workers that the townhall grants and those busy clearing the player's cells.
class WorkersPointer : public Component {
public:
    void Construct(std::shared_ptr<TownhallPointer> townhall, std::shared_ptr<Core::Managers::Workers> workers,
                   std::shared_ptr<RegionManager> region, std::shared_ptr<BuildingCoordinatesFunc> coordinates);
    INJECT(Construct);

    // Both notify only when the number changes.
    const IUpdatable<int>& Max() const { return _max; }
    const IUpdatable<int>& Busy() const { return _busy; }
    /// Negative when more are busy than granted.
    int Free() const { return _max.Current() - _busy.Current(); }

    void Refresh();
    /// What clearing this cell takes.
    WorkersData::Needs GetNeeds(const BuildingCoordinate& coordinate) const;

private:
    void OnUpdate() override;
    void OnDestroy() override { _subscriptions.TryDispose(); }

    void RefreshMax();
    void RefreshBusy();

    void OnCellCreated(const UnitPtr<BuildCell>& cell);
    void OnCellUpdated(const BuildCell& previous, const UnitPtr<BuildCell>& cell);
    void OnCellDestroying(const UnitPtr<BuildCell>& cell);

    std::shared_ptr<TownhallPointer> _townhall;
    std::shared_ptr<Core::Managers::Workers> _workers;
    std::shared_ptr<RegionManager> _region;
    std::shared_ptr<BuildingCoordinatesFunc> _coordinates;
    Updatable<int> _max;
    Updatable<int> _busy;
    /// The region's cells by owner, so that a recount, which follows every cell that arrives, looks only at the
    /// player's few. A sum and an earliest time do not depend on the order.
    std::unordered_map<int, std::unordered_set<UnitPtr<BuildCell>>> _cellsByOwner;
    /// When the earliest clearing ends.
    std::optional<int64_t> _nextRefreshMs;
    Subscriptions _subscriptions;
};
