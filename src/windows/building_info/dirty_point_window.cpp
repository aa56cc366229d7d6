/*
 * Fills the bubble over a wild cell from one reading of the clearing's needs and the free workers,
 * then asks the region to clear the cell on a tap. Nothing refreshes the figures afterwards. A
 * finished request and a tap outside both end in Hide.
 */
#include "windows/building_info/dirty_point_window.h"

#include "services/analytics/events.h"
#include "state/region/region_manager.h"
#include "windows/popups/pop_up_motion.h"
#include "windows/timers/timer.h"

void DirtyPointWindow::Construct(std::shared_ptr<RegionManager> region, Ref<WorkersPointer> workers,
                                 std::shared_ptr<GameAnalytics> analytics) {
    _region = std::move(region);
    _workers = std::move(workers);
    _analytics = std::move(analytics);
}

void DirtyPointWindow::Init(const BuildingCoordinate& coordinate) {
    const auto needs = _workers->GetNeeds(coordinate);
    const bool enough = _workers->Free() >= needs.workers;
    _duration->SetTimestamp(needs.timeMs);
    _workersAmount->SetText(Format("{0}/{1}", _workers->Free(), needs.workers))
        .SetColor(enough ? _available : _notEnough);

    _clear->SetInteractable(enough);
    _clear->SetListener(this, [this, coordinate] { Clear(coordinate).Detach(); });
    _hide->SetListener(this, &DirtyPointWindow::Hide);
    _motion->Enable(coordinate.GetWorldBuildingPosition());
}

Task<> DirtyPointWindow::Clear(BuildingCoordinate coordinate) {
    // Only a request that succeeds is reported, but the bubble closes either way.
    if (co_await _region->ClearBuildPoint(coordinate.Chunk, coordinate.Relative))
        _analytics->Send(ClearBuildPointEvent(ClearBuildPointEvent::Case::Start, 0, 0));
    Hide();
}

void DirtyPointWindow::Hide() {
    // Clear gets here after a wait, in which a tap outside may already have closed the window.
    if (!Exists() || IsDestroying()) return;
    _motion->Disable();
    Close();
}
