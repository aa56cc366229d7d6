#include "windows/popups/clean_window.h"

#include "foundation/timing/time_utils.h"
#include "services/analytics/events.h"

using Case = ClearBuildPointEvent::Case;

void CleanWindow::Construct(std::shared_ptr<RegionManager> region, std::shared_ptr<GameAnalytics> analytics) {
    _region = std::move(region);
    _analytics = std::move(analytics);
}

void CleanWindow::Init(const BuildingCoordinate& coordinate, UnitPtr<BuildCell> buildPoint) {
    constexpr int64_t kSavedByAdMs = 20 * 60'000;
    _buildPoint = std::move(buildPoint);
    SetMotion(coordinate.GetWorldBuildingPosition());
    _skipDuration->SetArgs(engine::FormatDuration(kSavedByAdMs, "mm':'ss"));
}

Task<> CleanWindow::SkipByGems(int64_t durationMs, float gems) {
    if (co_await _region->FinishClear(_buildPoint->Current()))
        _analytics->Send(ClearBuildPointEvent(Case::Finish, durationMs, gems));
}

Task<bool> CleanWindow::SkipByAd(int64_t durationMs) {
    if (co_await _region->SkipClear(_buildPoint->Current()))
        _analytics->Send(ClearBuildPointEvent(Case::SkipTime, durationMs, 0));
    co_return _buildPoint->Current().Clear(TimeUtils::UnixNowMs());
}
