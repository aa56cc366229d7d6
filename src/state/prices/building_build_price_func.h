#pragma once

#include "foundation/prelude.h"
#include "server/records/building.h"

class LoginManager;
class PocketManager;
class RegionManager;

namespace Core::Managers {

class Buildings;

/// The price of one more building of a scheme, which grows with every one that the player has.
class BuildingBuildPriceFunc final : public Object {
public:
    BuildingBuildPriceFunc(std::shared_ptr<LoginManager> login, std::shared_ptr<Buildings> buildings,
                           std::shared_ptr<RegionManager> region, std::shared_ptr<PocketManager> pocket);

    ResourceAmounts Compute(const Building& building) const { return Compute(building.schemeId, building.Exists()); }
    /// A building that `exists` is being placed from the pocket.
    ResourceAmounts Compute(int schemeId, bool exists) const;

private:
    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<Buildings> _buildings;
    std::shared_ptr<RegionManager> _region;
    std::shared_ptr<PocketManager> _pocket;
};

} // namespace Core::Managers

using Core::Managers::BuildingBuildPriceFunc;
