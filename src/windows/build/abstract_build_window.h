#pragma once

#include "services/analytics/game_analytics.h"
#include "state/catalogs/resources.h"
#include "state/coordinates/building_coordinate.h"
#include "state/prices/building_build_price_func.h"
#include "state/prices/enough_checker.h"
#include "state/region/region_manager.h"
#include "windows/framework/windows_manager.h"

/// What the build menu and the placement mode share: the price, and the call to the server.
class AbstractBuildWindow : public Window {
protected:
    ResourcePairs ComputePrice(const Building& building) const {
        return _resources->Format(_buildPrice->Compute(building));
    }
    bool CheckPrice(const Building& building, ResourcePairs& deficit) const {
        return _checker->Check(ComputePrice(building), deficit);
    }

    /// Orders a new building, or places one from the pocket, behind the waiting window. Fails when the server refuses.
    Task<Building> Build(BuildingCoordinate position, Building building, int rotation);

    RegionManager& Region() const { return *_region; }
    WindowsManager& Windows() const { return *_windows; }

private:
    void Construct(std::shared_ptr<RegionManager> region, std::shared_ptr<Resources> resources,
                   std::shared_ptr<WindowsManager> windows, std::shared_ptr<EnoughChecker> checker,
                   std::shared_ptr<GameAnalytics> analytics, std::shared_ptr<BuildingBuildPriceFunc> buildPrice);
    INJECT(Construct);

    std::shared_ptr<RegionManager> _region;
    std::shared_ptr<Resources> _resources;
    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<EnoughChecker> _checker;
    std::shared_ptr<GameAnalytics> _analytics;
    std::shared_ptr<BuildingBuildPriceFunc> _buildPrice;
};
