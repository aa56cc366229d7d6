#pragma once

#include <functional>

#include "foundation/prelude.h"
#include "server/records/build_cell.h"
#include "server/records/building.h"
#include "state/coordinates/building_coordinate.h"
#include "state/orders/queue_order.h"

class WindowsManager;

/// The windows that things in the region open, gathered here so that views and markers need none of their headers.
namespace RegionWindows {

struct OrderActions {
    std::function<void()> apply;
    std::function<void()> cancel;
    std::function<void(int step)> shift;
};

// These four throw when their window is open already.
void OpenCraftBuilding(WindowsManager& windows, UnitPtr<Building> building, std::function<void()> onHide = nullptr);
void OpenNeighbourBuilding(WindowsManager& windows, UnitPtr<Building> building);
void OpenClearing(WindowsManager& windows, const BuildingCoordinate& coordinate, UnitPtr<BuildCell> cell);
void OpenNotEnough(WindowsManager& windows, const ResourcePairs& deficit);

// These three use a window that is open.
void ShowPenalty(WindowsManager& windows, UnitPtr<QueueOrder> queue);
void ShowContestTickets(WindowsManager& windows);
/// In the ordinary or the contest window, as the queue requires.
void ShowOrder(WindowsManager& windows, const QueueOrder& queue, OrderActions actions, int shift);

/// The ordinary window; the contest one closes itself.
void CloseOrder(WindowsManager& windows);

} // namespace RegionWindows
