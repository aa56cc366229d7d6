/*
 * Tracks the clearing of a cell. Updates of the cell set the end time, and every frame the bar is
 * filled from the time left against the full duration; a tap opens the clearing window.
 */
#include "region_view/markers/dirty_point_marker.h"

#include "foundation/timing/time_utils.h"
#include "region_view/region_windows.h"
#include "state/building/workers_pointer.h"
#include "windows/timers/timer.h"

void DirtyPointMarker::Construct(std::shared_ptr<WindowsManager> windows, Ref<WorkersPointer> workers) {
    _windows = std::move(windows);
    _workers = std::move(workers);
}

DirtyPointMarker& DirtyPointMarker::Init(const BuildingCoordinate& coordinate, UnitPtr<BuildCell> buildPoint) {
    const auto [workers, durationMs] = _workers->GetNeeds(coordinate);
    _maxDuration = durationMs;
    _sub.Dispose();
    _sub = buildPoint->Subscribe(this, &DirtyPointMarker::OnUpdated);
    // Shows the present state at once instead of waiting for the next update.
    OnUpdated(buildPoint->Current());
    _expand->SetListener(
        this, [this, coordinate, buildPoint] { RegionWindows::OpenClearing(*_windows, coordinate, buildPoint); });
    return *this;
}

void DirtyPointMarker::OnUpdated(const BuildCell& cell) {
    _timer->SetTimer(cell.availableTime);
    _availableTime = cell.availableTime;
}

void DirtyPointMarker::OnUpdate() {
    const auto left = static_cast<double>(_availableTime - TimeUtils::UnixNowMs());
    // With 15000 of 60000 ms left the bar stands at 0.75. A duration of zero shows it full.
    _progress->SetFillAmount(_maxDuration > 0 ? static_cast<float>(1 - left / static_cast<double>(_maxDuration)) : 1);
}
