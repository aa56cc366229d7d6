/*
 * Declares the marker that shows the progress of clearing a cell. Construct must run before Init,
 * which asks the workers for the duration.
 */
#pragma once

#include "foundation/pools/fabric.h"
#include "region_view/markers/marker.h"
#include "region_view/markers/marker_button.h"
#include "server/records/build_cell.h"
#include "state/coordinates/building_coordinate.h"

class Timer;
class WindowsManager;
class WorkersPointer;

/// How far the clearing of one of the player's cells has come.
class DirtyPointMarker : public UI::Markers::Marker {
public:
    using Fabric = ::Fabric<DirtyPointMarker>;

    Ref<MarkerButton> _expand;
    Ref<Timer> _timer;
    Ref<ui::Image> _progress;

    void Construct(std::shared_ptr<WindowsManager> windows, Ref<WorkersPointer> workers);
    DirtyPointMarker& Init(const BuildingCoordinate& coordinate, UnitPtr<BuildCell> buildPoint);

private:
    INJECT(Construct);

    void OnUpdate() override;
    void OnDestroy() override { _sub.Dispose(); }
    void OnUpdated(const BuildCell& cell);

    std::shared_ptr<WindowsManager> _windows;
    Ref<WorkersPointer> _workers;
    // The full clearing time in milliseconds, as the workers gave it at Init.
    int64_t _maxDuration = 0;
    // When the clearing ends, in Unix milliseconds; follows the cell's updates.
    int64_t _availableTime = 0;
    Subscription _sub;
};
