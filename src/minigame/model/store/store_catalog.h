#pragma once

#include "minigame/model/common/singleton.h"
#include "minigame/model/lootboxes/lootbox_type.h"
#include "minigame/model/store/purchase_applyer.h"
#include "minigame/model/store/rewards.h"

namespace Emberfold {

/// What assets/emberfold/store.json puts on sale and on the shuffle's cards.
struct StoreCatalog : SingletonAsset<StoreCatalog> {
    struct Chest {
        LootboxType lootbox{};
        /// In crystals.
        int price = 0;
        JSON_FIELDS(Chest, lootbox, price)
    };

    static StoreCatalog Load();

    std::vector<Chest> Chests;
    std::vector<StoreUnitPtr> ScalesUnits, TimeskipUnits;
    /// The hourglass that a tutorial gives away.
    StoreUnitPtr FreeTimeskip;
    /// One for each card of the shuffle.
    std::vector<ShuffleResultPtr> ShuffleResults;
    /// What each real-money product gives.
    std::vector<PurchaseApplyer::Unit> PurchaseUnits;

    /// Of the first unit for the product; empty without one.
    const std::vector<ShuffleResultPtr>& RewardsOf(IAPID id) const;
};

} // namespace Emberfold
