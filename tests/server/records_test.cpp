/*
 * Checks the records that carry the server's data: JSON read into them and written out again must
 * keep its content, and the values they compute, such as positions, energy, prices and limits,
 * must match sums worked by hand. The records are plain values built in place, so the tests need
 * neither a server nor a scene.
 */
#include <gtest/gtest.h>

#include "engine/prelude.h"
#include "server/records/build_cell.h"
#include "server/records/building.h"
#include "server/records/catalog_building.h"
#include "server/records/craft_unit.h"
#include "server/records/deserialization_extentions.h"
#include "server/records/order.h"
#include "server/records/region_info.h"
#include "server/records/server_constants.h"
#include "server/records/server_position.h"
#include "server/records/user.h"
#include "server/records/wallet.h"
#include "server/records/warehouse_item.h"
#include "server/records/workers_data.h"

namespace {

template <class T>
T Read(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

template <class T>
void ExpectKept(std::string_view text) {
    // Both sides are dumped from parsed JSON, so the line breaks in the literals do not count, but
    // a key that is dropped or added does.
    EXPECT_EQ(ToJson(Read<T>(text)).Dump(), Json::Parse(text).Dump());
}

TEST(Records, KeepEveryKeyOfTheWire) {
    ExpectKept<RawCell>(R"({"cellId":1,"regionId":2,"chunkId":3,"userId":4,"x":5,"y":6,"type":1,"buildingId":8,
        "readyFrom":1700000000000})");
    ExpectKept<Chunk>(R"({"chunkId":1,"cx":2,"cy":3,"ownerId":4,
        "cells":[{"chunkId":1,"cellId":2,"x":3,"y":4,"type":2,"buildingId":6}]})");
    ExpectKept<RegionInfo>(R"({"regionId":1,"name":"A","size":2,"chunkSize":3,"privateZone":4,"commonZone":5,
        "population":6,"maxPlayers":7,"created":8})");
    ExpectKept<User>(R"({"userId":1,"nickname":"A",
        "person":{"avatars":{"id":2,"mask":[5]},"borders":{"id":3,"mask":[8]}}})");
    ExpectKept<Building>(R"({"buildingId":1,"schemeId":2,"level":3,"isNFT":true,"type":4,"recipes":[5,null],
        "bonus":{"amount":[1],"speed":[2]},"penalty":6,"nextUpgChoice":[1,7],"details":{"levelTownhall":2},"ownerId":7,
        "cellId":8,"x":9,"y":10,"chunkId":11,"cx":12,"cy":13,"rot":1,"childrenCount":2,"created":"then","energy":14,
        "energyTime":15,"code":"0A"})");
    ExpectKept<Resource>(R"({"id":1,"tId":"a","inStorage":true,"limGroup":"b","premPrice":1.5,"premPriceType":"c",
        "shortagePopup":"d","name":"e","descr":"f","icon":"g","craftCategory":"provisions",
        "craft":{"resultCount":1.0,"time":2.0,"reqs":[{"resource":"h","count":3.0}]},"price":[],"orderReward":[]})");
    ExpectKept<CatalogBuilding>(R"({"buildPrice":[{"resource":"gold","count":1.0}],"placePrice":[],
        "buildMultiplier":1.5,"placeMultiplier":2.5,"id":1,"tId":"a","name":"b",
        "craft":{"recipes":[{"resourceId":1,"recipe":"c","reqBuildLevel":2,"speed":1.0,"bonus":0.5}]},
        "limit":[{"levelTownhall":1,"buildingsLimit":2}],
        "capacity":{"levels":[{"level":1,"capacity":[{"limGroup":"d","value":2}]}]},
        "orders":{"maxOrdersNumber":1,"completeTimePenalty":2,"refusalTimePenalty":3,"parkingRuleCategory":"e",
        "multRewards":[]},"energyMax":4,"maxLevel":5,"baseUpgPrice":[{"levelFrom":1,"resources":[]}]})");
    ExpectKept<ServerConstants>(R"({"nftCraftBuildingPrice":[],"breedingPricesOneParent":[{"numberChildren":1,
        "price":[]}],"skipCraftTimers":[{"time":60,"price":[]}],"defaultEnergyPerHour":1,"secsPerOneEnergy":2,
        "cellClearingSkipTime":3,"lvlUpExtraCraftSpeed":0.1,"lvlUpExtraCraftCount":0.2,"contestTicketPrices":[[]],
        "exposedAdLimit":4})");
    ExpectKept<WorkersData>(R"({"workers":[{"townhallLevel":1,"workers":2}],
        "townhallDistance":[{"distance":1,"workersReq":2,"cleanupTime":3}]})");
    ExpectKept<MultiPriceList>(R"([{"resource":"gold","multPerLevel":[1.0,2.5]}])");
    ExpectKept<Wallet>(R"({"gold":1.0,"diamond":2.0,"neut":3.0,"hiddenAd":4.0,"exposedAd":5.0})");
    ExpectKept<Order>(R"({"orderId":1,"buildingId":2,"queueId":3,"itemId":4,"roomId":5,"points":6.0,"amount":7.0,
        "created":8,"closed":true})");
    ExpectKept<WarehouseItem>(R"({"itemId":1,"amount":2.5})");
}

TEST(Records, CompactCellsFindTheirChunk) {
    using Compact = std::vector<int64_t>;
    const std::vector<Chunk> chunks{{.chunkId = 3, .cx = 2, .cy = 1}};
    // The second number names the chunk. Chunk 3 stands at (2, 1), so with chunks of 10 the cell
    // (4, 6) lies at (2 * 10 + 4, 1 * 10 + 6).
    const auto cell = BuildCell::From(Compact{11, 3, 42, 4, 6, 1, 0, 5000}, chunks);
    EXPECT_EQ(cell.GetAbsolutePosition(10), Vec2i(24, 16));
    EXPECT_EQ(cell.GetOwnerId(), 42);
    // The last number, 5000, is the moment from which the cell is clear; at 4999 it still holds
    // garbage.
    EXPECT_TRUE(cell.Free() && cell.Garbage(4999) && cell.Clear(5000));
    // A list that is too short and a chunk that is not known are told apart by the type of the
    // exception.
    EXPECT_THROW(BuildCell::From(Compact{11, 3}, chunks), std::invalid_argument);
    EXPECT_THROW(BuildCell::From(Compact{11, 4, 42, 4, 6, 1, 0, 5000}, chunks), InvalidOperationError);
}

TEST(Records, NegativeCellsRoundTwoWays) {
    // ChunkPosition rounds down, so x = -1 lies in chunk -1. FromAbsolute rounds towards zero and
    // keeps the -1 as a position inside chunk 0, so for negative cells the two results must not be
    // mixed.
    EXPECT_EQ(RegionInfo{.chunkSize = 10}.ChunkPosition({-1, 5}), Vec2i(-1, 0));
    EXPECT_EQ(ServerPosition::FromAbsolute({-1, 5}, 10), (ServerPosition{{0, 0}, {-1, 5}}));
}

TEST(Records, BuildingsDecodeLooksChoicesAndEnergy) {
    Building building{.recipes = {5, std::nullopt, 7}, .nextUpgChoice = {2, 9}, .energy = 10, .code = "0A-0b1"};
    // The code is read as pairs of hex digits in either case: 0A is 10, 0b is 11, and the single 1
    // at the end yields nothing.
    EXPECT_EQ(building.ComputePlatformIndex(), 10);
    EXPECT_EQ(building.ComputeInnerBuildingsIndexes(), std::vector{11});
    // The 7 behind the empty slot does not count.
    EXPECT_EQ(building.RecipesCount(), 1);
    // At 0.5 a second, 3000 milliseconds add 1.5 to the 10, and 11.5 is cut to 11. After 30
    // seconds the sum would be 25, which is held at the maximum of 20.
    EXPECT_EQ(building.GetCurrentEnergy(3000, 0.5f, 20), 11);
    EXPECT_EQ(building.GetCurrentEnergy(30000, 0.5f, 20), 20);

    // The first choice takes the entry at index 1 of the table and the second the one at index 2.
    // A table with a single entry is therefore too short, and GetUpgrades throws.
    const std::vector<BuildingUpgrade> expected{{BonusType::Volume, BonusUpgradeIndex::First, 1, 101},
                                                {BonusType::Speed, BonusUpgradeIndex::Second, 2, 102}};
    EXPECT_EQ(building.GetUpgrades({{{100}, {101}, {102}}}), expected);
    EXPECT_THROW(building.GetUpgrades({{{100}}}), std::out_of_range);
    // Codes of zero and below stand for no choice. The lowest int is among them because counting
    // down from it would overflow.
    for (const int code : {0, -1, std::numeric_limits<int>::min()}) {
        const Building unchosen{.nextUpgChoice = {code}};
        EXPECT_FALSE(unchosen.TryGetUpgrade(0, {{{100}, {101}, {102}}})) << code;
    }

    EXPECT_EQ(building.MinTownhallLevel(), 0);
    building.details = Json::Parse(R"({"levelTownhall":3,"craft":{"recipes":[{"resourceId":9}]}})");
    EXPECT_EQ(building.MinTownhallLevel(), 3);
    // The recipe comes from the building's own details, as the argument is empty.
    EXPECT_EQ(building.TryGetCraft({})->recipes.at(0).resourceId, 9);
}

TEST(Records, PricesAndLimitsFollowTheirTables) {
    const auto scheme = Read<CatalogBuilding>(R"({"buildPrice":[{"resource":"gold","count":100}],"buildMultiplier":1.5,
        "limit":[{"levelTownhall":1,"buildingsLimit":2},{"levelTownhall":3,"buildingsLimit":4}]})");
    // The row with the highest level not above the given one applies: level 2 uses the row for 1
    // and level 9 the row for 3. Level 0 lies below the first row and allows nothing.
    for (const auto& [level, limit] : {std::pair{0, 0}, {2, 2}, {9, 4}}) EXPECT_EQ(scheme.GetLimit(level), limit);
    // Two steps of the multiplier give 100 * 1.5 * 1.5 = 225. A negative number leaves the base
    // price instead of dividing it.
    EXPECT_EQ(scheme.ComputeBuildPrice(2, false).at(0).count, 225);
    EXPECT_EQ(scheme.ComputeBuildPrice(-1, false).at(0).count, 100);

    const ServerConstants::SkipCraftTimers timers{{{60, {{"diamond", 10}}}, {3600, {{"diamond", 100}}}}};
    // Below the first row the price stays at 10. 1830 is halfway between 60 and 3600, so the price
    // is halfway between 10 and 100. Past the last row the same line goes on: 10 + 90 * 7140 /
    // 3540 is about 191.5 and comes to 192.
    for (const auto& [seconds, gems] : {std::pair{30, 10}, {1830, 55}, {7200, 192}}) {
        EXPECT_EQ(timers.GetPrice(seconds * 1000).at(0).count, gems);
    }
    // Halves go to the even neighbour: 12.5 becomes 12, 14.5 becomes 14 and 15.5 becomes 16.
    for (const auto& [bonus, percent] : {std::pair{0.125f, 12}, {0.145f, 14}, {0.155f, 16}}) {
        EXPECT_EQ(ServerConstants{.lvlUpExtraCraftSpeed = bonus}.GetBonusPercent(BonusType::Speed), percent);
    }
}

TEST(Records, OnlyExactNamesAreCurrencies) {
    EXPECT_EQ(CurrencyTypeExtentions::AsCurrency("exposedAd"), CurrencyType::exposedAd);
    EXPECT_FALSE(CurrencyTypeExtentions::TryAsCurrency("Gold"));
    EXPECT_FALSE(CurrencyTypeExtentions::IsCurrency(3));
}

} // namespace
