/*
 * Holds the services shared by the building windows and sends the build order to the server. The
 * order runs as a coroutine: the waiting window covers the region call, then the analytics event
 * is sent, then the caller receives the building as the server returned it.
 */
#include "windows/build/abstract_build_window.h"

#include "services/analytics/events.h"
#include "windows/framework/dialogs/waiting_window.h"

void AbstractBuildWindow::Construct(std::shared_ptr<RegionManager> region, std::shared_ptr<Resources> resources,
                                    std::shared_ptr<WindowsManager> windows, std::shared_ptr<EnoughChecker> checker,
                                    std::shared_ptr<GameAnalytics> analytics,
                                    std::shared_ptr<BuildingBuildPriceFunc> buildPrice) {
    _region = std::move(region);
    _resources = std::move(resources);
    _windows = std::move(windows);
    _checker = std::move(checker);
    _analytics = std::move(analytics);
    _buildPrice = std::move(buildPrice);
}

Task<Building> AbstractBuildWindow::Build(BuildingCoordinate position, Building building, int rotation) {
    const Building built = co_await _windows->Spawn<WaitingWindow>()->Init([&] {
        // An existing building is placed under its own buildingId; a new one has no instance yet,
        // so only its schemeId goes out.
        return building.Exists() ? _region->BuildFromPocket(building.buildingId, position.Absolute, rotation)
                                 : _region->Build(building.schemeId, position.Absolute, rotation);
    });
    // A refused order fails at the co_await above, so only completed builds are reported, priced
    // by the building as it was ordered.
    _analytics->Send(BuildingBuilded(built, ComputePrice(building)));
    co_return built;
}
