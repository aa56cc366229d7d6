/*
 * Opens the region's windows for callers that need only the manager and the data to show. Each
 * opener obtains its window and initialises it in the same statement, so a window that was already
 * open and is reused is given the new data.
 */
#include "region_view/region_windows.h"

#include "game_ui/contests/contest_order_window.h"
#include "game_ui/contests/ticket_windows.h"
#include "windows/building_info/craft_building_short_window.h"
#include "windows/framework/windows_manager.h"
#include "windows/orders/order_window.h"
#include "windows/popups/clean_window.h"
#include "windows/popups/neighbour_building_window.h"
#include "windows/popups/penalty_window.h"
#include "windows/shortage/not_enough_window.h"

namespace RegionWindows {

// The callback is passed on as it is, so the window receives an empty function when the caller
// gave none.
void OpenCraftBuilding(WindowsManager& windows, UnitPtr<Building> building, std::function<void()> onHide) {
    windows.Spawn<CraftBuildingShortWindow>()->Init(std::move(building), std::move(onHide));
}

void OpenNeighbourBuilding(WindowsManager& windows, UnitPtr<Building> building) {
    windows.Spawn<NeighbourBuildingWindow>()->Init(building);
}

void OpenClearing(WindowsManager& windows, const BuildingCoordinate& coordinate, UnitPtr<BuildCell> cell) {
    windows.Spawn<CleanWindow>()->Init(coordinate, cell);
}

void OpenNotEnough(WindowsManager& windows, const ResourcePairs& deficit) {
    windows.Spawn<NotEnoughWindow>()->Init(deficit);
}

void ShowPenalty(WindowsManager& windows, UnitPtr<QueueOrder> queue) {
    windows.GetOrSpawn<PenaltyWindow>()->Init(queue);
}

void ShowContestTickets(WindowsManager& windows) {
    windows.GetOrSpawn<CompetitionsNotEnoughTicketsWindow>()->Init();
}

void ShowOrder(WindowsManager& windows, const QueueOrder& queue, OrderActions actions, int shift) {
    // A generic lambda, because the two windows are different types that take the same arguments.
    // The queue's Info must hold a value by the time this runs.
    const auto show = [&](const auto& window) {
        window->Init(queue.Info.value(), actions.apply, actions.cancel, actions.shift, shift);
    };
    queue.Contest ? show(windows.GetOrSpawn<ContestOrderWindow>()) : show(windows.GetOrSpawn<OrderWindow>());
}

// May be called when no ordinary order window is open.
void CloseOrder(WindowsManager& windows) {
    windows.DestroyIfOpen<OrderWindow>();
}

} // namespace RegionWindows
