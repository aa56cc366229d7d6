/*
 * Checks needs against one combined view of the warehouse items and the wallet. The overload for
 * ResourcePairs does the comparing; named amounts and craft requirements are first turned into
 * pairs through Resources and then passed to it.
 */
#include "state/prices/enough_checker.h"

#include "server/resource_groups/union_warehouse.h"
#include "state/account/login_manager.h"
#include "state/catalogs/resources.h"
#include "state/warehouse/warehouse_manager.h"

namespace Core::Managers {

EnoughChecker::EnoughChecker(std::shared_ptr<WarehouseManager> warehouse, std::shared_ptr<LoginManager> login,
                             std::shared_ptr<Resources> resources)
    : _warehouse(UnionWarehouse::Of(std::make_shared<WarehouseResourceGroup>(warehouse->Items()),
                                    std::make_shared<WalletResourceGroup>(login->Wallet()))),
      _resources(std::move(resources)) {}

bool EnoughChecker::Check(const ResourcePairs& needs, ResourcePairs& deficit) const {
    // Collected apart from the output, so a caller may pass one list as both needs and deficit
    // without emptying the needs while they are read.
    ResourcePairs missing;
    for (const auto& [id, need] : needs) {
        // With 10 held, a need of 15 leaves 5 missing, and a need of exactly 10 adds no entry.
        const auto held = _warehouse->Items().Find([id](const WarehouseItem& item) { return item.itemId == id; });
        if (!held)
            missing.emplace_back(id, need);
        else if (need > held->Current().amount)
            missing.emplace_back(id, need - held->Current().amount);
    }
    deficit = std::move(missing);
    return deficit.empty();
}

bool EnoughChecker::Check(const ResourceAmounts& needs, ResourcePairs& deficit) const {
    return Check(_resources->Format(needs), deficit);
}

bool EnoughChecker::CheckCraft(int resourceId, float amount, ResourcePairs& deficit) const {
    return Check(_resources->GetCraftReqs(resourceId, amount), deficit);
}

} // namespace Core::Managers
