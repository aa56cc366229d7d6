#include "region_view/region_windows.h"

#include "game_ui/contests/ticket_windows.h"
#include "windows/framework/windows_manager.h"

namespace RegionWindows {

void OpenCraftBuilding(WindowsManager&, UnitPtr<Building>, std::function<void()>) {
    // Wire: windows.Spawn<CraftBuildingShortWindow>()->Init(building, onHide);
}

void OpenNeighbourBuilding(WindowsManager&, UnitPtr<Building>) {
    // Wire: windows.Spawn<NeighbourBuildingWindow>()->Init(building);
}

void OpenClearing(WindowsManager&, const BuildingCoordinate&, UnitPtr<BuildCell>) {
    // Wire: windows.Spawn<CleanWindow>()->Init(coordinate, cell);
}

void OpenNotEnough(WindowsManager&, const ResourcePairs&) {
    // Wire: windows.Spawn<NotEnoughWindow>()->Init(deficit, {}, nullptr);
}

void ShowPenalty(WindowsManager&, UnitPtr<QueueOrder>) {
    // Wire: windows.GetOrSpawn<PenaltyWindow>()->Init(queue);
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
