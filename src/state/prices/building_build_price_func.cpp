/*
 * Prices a building by counting how many of its scheme the player already has and handing that
 * count to the catalog's price formula. Buildings in the region count only when the logged-in
 * player owns them, while those in the pocket are counted without an owner check.
 */
#include "state/prices/building_build_price_func.h"

#include "state/account/login_manager.h"
#include "state/building/pocket_manager.h"
#include "state/catalogs/buildings.h"
#include "state/region/region_manager.h"

namespace Core::Managers {

BuildingBuildPriceFunc::BuildingBuildPriceFunc(std::shared_ptr<LoginManager> login,
                                               std::shared_ptr<Buildings> buildings,
                                               std::shared_ptr<RegionManager> region,
                                               std::shared_ptr<PocketManager> pocket)
    : _login(std::move(login)),
      _buildings(std::move(buildings)),
      _region(std::move(region)),
      _pocket(std::move(pocket)) {}

ResourceAmounts BuildingBuildPriceFunc::Compute(int schemeId, bool exists) const {
    const auto ofScheme = [&](const UnitPtr<Building>& unit) { return unit->Current().schemeId == schemeId; };
    auto count = std::ranges::count_if(_region->Buildings().Collection(), [&](const UnitPtr<Building>& unit) {
        return ofScheme(unit) && unit->Current().ownerId == _login->Login().Current().UserId;
    });
    // With 2 owned in the region and 1 in the pocket, a new building is priced at count 3, and one
    // placed from the pocket at count 2.
    if (!exists) count += std::ranges::count_if(_pocket->Catalog().Collection(), ofScheme);
    return _buildings->Get(schemeId).ComputeBuildPrice(static_cast<int>(count), exists);
}

} // namespace Core::Managers
