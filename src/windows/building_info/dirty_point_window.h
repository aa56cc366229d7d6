/*
 * Declares a window whose public fields are bound by its template and whose Init has to run before
 * the buttons do anything.
 */
#pragma once

#include "services/analytics/game_analytics.h"
#include "state/building/workers_pointer.h"
#include "state/coordinates/building_coordinate.h"
#include "windows/framework/window.h"

class PopUpMotion;
class RegionManager;
class Timer;

/// The bubble over a wild cell: what clearing it takes, as things stood when it opened.
class DirtyPointWindow : public Window {
public:
    Ref<Timer> _duration;
    Ref<ui::Text> _workersAmount;
    Ref<ui::Button> _clear, _hide;
    Ref<PopUpMotion> _motion;
    // The worker count takes the first colour when the free workers cover the need, an exact match
    // included, and the second otherwise.
    Color _available, _notEnough;

    void Init(const BuildingCoordinate& coordinate);

private:
    void Construct(std::shared_ptr<RegionManager> region, Ref<WorkersPointer> workers,
                   std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);
    // By value, so that the coordinate lives in the coroutine while it waits.
    Task<> Clear(BuildingCoordinate coordinate);
    void Hide();

    std::shared_ptr<RegionManager> _region;
    Ref<WorkersPointer> _workers;
    std::shared_ptr<GameAnalytics> _analytics;
};
