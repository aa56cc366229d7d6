/*
 * Checks that a merged warehouse adds up the amounts of several resource groups and keeps
 * following their sources. The tests change a source collection or wallet and compare the whole
 * listing, so the order of entries counts as well as the sums.
 */
#include "server/resource_groups/union_warehouse.h"

#include "support/engine_test.h"

namespace {

using MergedWarehouse = EngineTest;

std::string Listed(const UnionWarehouse& merged) {
    std::string text;
    for (const auto& [id, amount] : merged.Items().Values()) text += Format("{0}:{1} ", id, amount);
    return text;
}

TEST_F(MergedWarehouse, SumsItsGroupsAndFollowsThemUntilDisposed) {
    UpdatableCollection<WarehouseItem> stock;
    stock.UpdateUnits({{7, 3}, {12, 50}, {1, 5}});
    Updatable<Wallet> wallet({.gold = 120});
    const auto merged = UnionWarehouse::Of(std::make_shared<WarehouseResourceGroup>(stock),
                                           std::make_shared<CatalogResourceGroup>(std::vector<Resource>{{7}, {8}}),
                                           std::make_shared<WalletResourceGroup>(wallet));
    // Resource 1 is 5 in stock plus 120 gold. Entries stand in order of first appearance, and the
    // catalogue adds 8 with amount 0.
    EXPECT_EQ(Listed(*merged), "7:3 12:50 1:125 8:0 2:0 4:0 5:0 6:0 ");

    int updates = 0;
    merged->Items().UnitUpdated().Subscribe([&] { ++updates; });
    wallet.Update({.gold = 120, .neut = 2});
    // Gold is unchanged, so only the entry for neut reports an update.
    EXPECT_EQ(updates, 1);
    stock.UpdateAndDestroyUnused({{1, 6}, {9, 1}});
    // 12 vanishes with its stock, while 7 stays at 0 because the catalogue still lists it.
    EXPECT_EQ(Listed(*merged), "7:0 1:126 8:0 2:0 4:2 5:0 6:0 9:1 ");

    merged->Dispose();
    stock.DestroyAll();
    EXPECT_EQ(Listed(*merged), "7:0 1:126 8:0 2:0 4:2 5:0 6:0 9:1 ");
}

TEST_F(MergedWarehouse, BuildingsLendTheirRecipesWhileTheyStand) {
    UpdatableCollection<Building> buildings;
    const auto merged = UnionWarehouse::Of(std::make_shared<BuildingsResourceGroup>(
        buildings, [](const Building& building) { return building.level > 0; }));
    // Building 3 fails the level test, so 7 is absent, and the empty recipe slot is skipped.
    // Recipe 6 outlives building 1 because building 2 has it too.
    buildings.UpdateUnits({{.buildingId = 1, .level = 1, .recipes = {5, 6}},
                           {.buildingId = 2, .level = 1, .recipes = {6, std::nullopt}},
                           {.buildingId = 3, .recipes = {7}}});
    EXPECT_EQ(Listed(*merged), "5:0 6:0 ");
    buildings.DestroyUnit(Building{.buildingId = 1});
    EXPECT_EQ(Listed(*merged), "6:0 ");
}

} // namespace
