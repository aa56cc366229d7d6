#pragma once

#include "foundation/prelude.h"
#include "server/records/resource.h"

class LoginManager;
class UnionWarehouse;
class WarehouseManager;

namespace Core::Managers {

class Resources;

/// Compares a price with the warehouse and the wallet together. Each check tells whether the player has enough, and
/// fills `deficit` with what is missing. Entries for the same resource are not summed.
class EnoughChecker final : public Object {
public:
    EnoughChecker(std::shared_ptr<WarehouseManager> warehouse, std::shared_ptr<LoginManager> login,
                  std::shared_ptr<Resources> resources);

    bool Check(const ResourcePairs& needs, ResourcePairs& deficit) const;
    bool Check(const ResourceAmounts& needs, ResourcePairs& deficit) const;
    /// The ingredients of this many crafts.
    bool CheckCraft(int resourceId, float amount, ResourcePairs& deficit) const;

private:
    std::shared_ptr<UnionWarehouse> _warehouse;
    std::shared_ptr<Resources> _resources;
};

} // namespace Core::Managers

using Core::Managers::EnoughChecker;
