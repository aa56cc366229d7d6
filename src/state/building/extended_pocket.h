#pragma once

#include "foundation/prelude.h"
#include "server/records/building.h"

namespace Core::Managers {
class Buildings;
}
class LoginManager;
class PocketManager;
class RegionManager;
class TownhallPointer;

/// The build menu: what is in the pocket, what the townhall still allows, and previews of what higher levels unlock.
class ExtendedPocket : public Object {
public:
    /// The id of an entry that stands for a scheme rather than for a building that the player owns.
    static constexpr int kVirtualBuildingId = -1;

    ExtendedPocket(std::shared_ptr<Core::Managers::Buildings> schemes, std::shared_ptr<LoginManager> login,
                   std::shared_ptr<RegionManager> region, std::shared_ptr<PocketManager> pocket,
                   std::shared_ptr<TownhallPointer> townhall);

    /// Sorted by the townhall level needed, NFT buildings last within each.
    std::vector<Building> Compute() const;
    std::vector<Building> Compute(int townhallLevel) const;

private:
    /// Numbers of buildings by scheme id.
    using Counts = OrderedMap<int, int>;

    Counts Allowed(int townhallLevel) const;
    Counts Placed() const;
    void AppendMissing(std::vector<Building>& menu, int townhallLevel, Counts present) const;
    Building MakeVirtual(int schemeId, int townhallLevel) const;

    std::shared_ptr<Core::Managers::Buildings> _schemes;
    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<RegionManager> _region;
    std::shared_ptr<PocketManager> _pocket;
    std::shared_ptr<TownhallPointer> _townhall;
};
