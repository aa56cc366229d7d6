#pragma once

#include "services/analytics/game_analytics.h"
#include "state/coordinates/building_coordinate.h"
#include "state/region/region_manager.h"
#include "windows/popups/timer_skip_window.h"

/// Hurries the clearing of a cell.
class CleanWindow final : public TimerSkipWindow {
public:
    /// Takes the time that one ad saves.
    Ref<ui::Text> _skipDuration;

    void Init(const BuildingCoordinate& coordinate, UnitPtr<BuildCell> buildPoint);

private:
    void Construct(std::shared_ptr<RegionManager> region, std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);

    int64_t Penalty() const override { return _buildPoint ? _buildPoint->Current().availableTime : 0; }
    ::AdSource AdSource() const override { return ::AdSource::ClearBuildpoint; }
    Task<> SkipByGems(int64_t durationMs, float gems) override;
    Task<bool> SkipByAd(int64_t durationMs) override;

    std::shared_ptr<RegionManager> _region;
    std::shared_ptr<GameAnalytics> _analytics;
    UnitPtr<BuildCell> _buildPoint;
};
