#include "region_view/region_windows.h"

#include "game_ui/contests/ticket_windows.h"
#include "windows/framework/windows_manager.h"
#include "windows/popups/clean_window.h"
#include "windows/popups/neighbour_building_window.h"
#include "windows/popups/penalty_window.h"

namespace RegionWindows {

void OpenCraftBuilding(WindowsManager&, UnitPtr<Building>, std::function<void()>) {
    // Wire: windows.Spawn<CraftBuildingShortWindow>()->Init(building, onHide);
}

void OpenNeighbourBuilding(WindowsManager& windows, UnitPtr<Building> building) {
    windows.Spawn<NeighbourBuildingWindow>()->Init(building);
}

void OpenClearing(WindowsManager& windows, const BuildingCoordinate& coordinate, UnitPtr<BuildCell> cell) {
    windows.Spawn<CleanWindow>()->Init(coordinate, cell);
}

void OpenNotEnough(WindowsManager&, const ResourcePairs&) {
    // Wire: windows.Spawn<NotEnoughWindow>()->Init(deficit, {}, nullptr);
}

void ShowPenalty(WindowsManager& windows, UnitPtr<QueueOrder> queue) {
    windows.GetOrSpawn<PenaltyWindow>()->Init(queue);
}

void ShowContestTickets(WindowsManager& windows) {
    windows.GetOrSpawn<CompetitionsNotEnoughTicketsWindow>()->Init();
}

void ShowOrder(WindowsManager&, const QueueOrder&, OrderActions, int) {
    // Wire: GetOrSpawn of ContestOrderWindow when queue.Contest, else of OrderWindow, then
    // Init(*queue.Info, actions.apply, actions.cancel, actions.shift, shift).
}

void CloseOrder(WindowsManager&) {
    // Wire: windows.DestroyIfOpen<OrderWindow>();
}

} // namespace RegionWindows
