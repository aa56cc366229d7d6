/*
 * Plays the game through client objects: each test joins one or two players, awaits their requests
 * and compares the clients' wallet, stock, buildings and orders with what those requests should
 * have changed. ServedPlay holds the short steps the tests share, and ServedQuestLine adds a
 * player who works out for itself what to craft, ship or build. Changes that reach a client
 * outside the awaited answer are read after Settle, Run or Wait, so those calls belong to the
 * order of a test. Balances are mostly followed as running totals, which makes later checks in a
 * test depend on every purchase before them.
 */
#include "standins/server/served_test.h"
#include "state/catalogs/contest_info.h"
#include "state/catalogs/quest_templates.h"
#include "state/prices/building_build_price_func.h"
#include "state/prices/building_upgrade_price_func.h"
#include "state/prices/enough_checker.h"

namespace {

using enum CurrencyType;

// Every step takes the acting client, so one test can drive two players. Positions are offsets
// that the client turns into absolute ones, which lets the same numbers serve whichever player is
// acting.
class ServedPlay : public ServedTest {
public:
    // Clearing is requested by chunk and cell, so the absolute position is split first. The answer
    // is returned unchecked because some callers expect a refusal.
    bool Clear(ServedClient& client, Vec2i offset) {
        const auto position = ServerPosition::FromAbsolute(client.Absolute(offset), 11);
        return Await(client.region->ClearBuildPoint(position.Chunk, position.Cell));
    }

    // The rotation is fixed at 90, and the neighbour test expects to see that number in the other
    // player's copy, so the two must change together.
    Building Build(ServedClient& client, int schemeId, Vec2i offset) {
        return Await(client.region->Build(schemeId, client.Absolute(offset), 90));
    }

    // The goods are paid for in diamonds, so callers need enough of them beforehand. A refused
    // purchase marks the test as failed but does not stop it.
    void Buy(ServedClient& client, int resourceId, float amount) {
        EXPECT_TRUE(Await(client.resourcesMarket->InstantPurchase(resourceId, amount)));
    }

    // The 15 wood bought here covers the step from level 1 to 2. A further step needs more in
    // stock first, which is why the market test buys resource 13 and extra wood before its second
    // call. The new level is not checked here.
    void RaiseTownhall(ServedClient& client) {
        Buy(client, kWood, 15);
        Await(client.region->LevelUp(client.Own(kTownhall).buildingId, {}));
        Settle();
    }

    // The diamonds are added first because both wood purchases below spend them and a player
    // starts with 25. The contest tests call this before they enter.
    void BuildDepot(ServedClient& client) {
        AddMoney(client, 100, diamond);
        RaiseTownhall(client);
        Buy(client, kWood, 10);
        Build(client, kDepot, {0, 1});
    }
};

TEST_F(ServedPlay, WhatTheClientComputesIsWhatIsCharged) {
    auto& ann = Join("ann");
    EXPECT_EQ(ann.Money().gold, 1000);
    EXPECT_EQ(BuildingCoordinatesFunc(ann.playerData).Get(ann.Own(kTownhall)).GetWorldBuildingPosition(),
              Vec3(15, 0, 15));
    // A point just below zero must land in cell -1, so the conversion has to round down; rounding
    // towards zero would give 0. The 29 on the other axis still falls in cell 0.
    EXPECT_EQ(BuildingCoordinatesFunc(ann.playerData).Get(Vec3(-1, 0, 29)).AbsoluteCentred, Vec2i(-1, 0));

    const BuildingBuildPriceFunc buildPrice(ann.login, ann.schemes, ann.region, ann.pocket);
    // Entry 0 of a price is the gold. The total is kept in expected and lowered at each later
    // payment, so each gold check also covers the payments before it.
    float expected = 1000 - buildPrice.Compute(kSawmill, false).at(0).count;
    const int sawmill = Build(ann, kSawmill, {0, 1}).buildingId;
    EXPECT_EQ(ann.Money().gold, expected);
    EXPECT_EQ(Await(ann.craft->Craft(sawmill, kWood, 10)), 10);
    // Ten wood took 20 of the 100 energy, which is 2 for each unit.
    EXPECT_EQ(ann.Own(kSawmill).energy, 80);

    // The price is taken while the client still holds the sawmill at its old level; after the
    // upgrade the same call would give the price of the next one.
    const auto price =
        BuildingUpgradePriceFunc(ann.schemes, ann.multiPrices, ann.resources).CalculateUpgradePrice(ann.Own(kSawmill));
    const Building upgraded = Await(ann.region->LevelUp(sawmill, BonusUpgradeIndex::First));
    // The subtraction sits inside the assertion on purpose of the running total: the macro
    // evaluates its argument once, and the pocket check further down needs the lowered value.
    EXPECT_EQ(ann.Money().gold, expected -= price.at(0).second);
    EXPECT_EQ(ann.Stock(kWood), 10 - price.at(1).second);
    EXPECT_EQ(upgraded.RecipesCount(), 2);
    // The first upgrade bonus adds a fifth to the output, so 5 crafts yield 6.
    EXPECT_FLOAT_EQ(Await(ann.craft->Craft(sawmill, kWood, 5)), 6);

    // Check writes the missing part here, not the whole demand. Buying exactly that brings the
    // wood to 20 rather than to 20 more than was in stock.
    ResourcePairs deficit;
    EXPECT_FALSE(
        EnoughChecker(ann.warehouse, ann.login, ann.resources).Check(ResourcePairs{{kWood, 20}, {1, 5}}, deficit));
    EXPECT_TRUE(Await(ann.resourcesMarket->InstantPurchase(deficit)));
    EXPECT_EQ(ann.Stock(kWood), 20);
    EXPECT_EQ(ann.Money().diamond, 25 - ann.resources->CalculateGemsAmount(deficit));

    EXPECT_TRUE(Await(ann.region->TakeOff(sawmill)));
    // The price must be read before the building is placed, because placing it empties the pocket
    // and entry 0 would be gone.
    expected -= buildPrice.Compute(ann.pocket->Catalog().Values().at(0)).at(0).count;
    EXPECT_EQ(Await(ann.region->BuildFromPocket(sawmill, ann.Absolute({0, -1}), 0)).level, 2);
    EXPECT_EQ(ann.Money().gold, expected);
    EXPECT_TRUE(ann.pocket->Catalog().Collection().empty());

    EXPECT_FALSE(Await(ann.craft->RestoreEnergy(sawmill)));
    WatchAd(ann);
    EXPECT_TRUE(Await(ann.craft->RestoreEnergy(sawmill)));
    EXPECT_EQ(ann.craft->RestoreStatus().Current().Current(), 2);
    EXPECT_EQ(Await(ann.region->GetBuilding(sawmill))->energy, 100);
    // The sawmill went up at offset {0, 1}, which is cell (5, 6), and came back from the pocket at
    // {0, -1}, two cells lower at (5, 4). The lookups by chunk id and by chunk coordinates must
    // agree with that, and the first cell must be empty again.
    EXPECT_EQ(Await(ann.region->GetBuilding(upgraded.chunkId, 5, 4))->buildingId, sawmill);
    EXPECT_FALSE(Await(ann.region->GetBuilding(*upgraded.cx, *upgraded.cy, 5, 6)));
}

// The rows name a request, its raw JSON and the expected code. They go out one after another
// against the same state, so a row that did change something would show in the wallet or energy
// compared at the end.
TEST_F(ServedPlay, RefusedActionsChangeNothing) {
    auto& ann = Join("ann");
    auto& bob = Join("bob");
    const int farm = ann.Own(kFarm).buildingId, chunk = ann.Own(kFarm).chunkId;
    // The amount is text so that values such as 1e30 reach the JSON exactly as written. Doubled
    // braces are the format's escape for a single one.
    const auto craft = [](int building, int resource, std::string_view amount) {
        return Format(R"({{"buildingId":{0},"resourceId":{1},"amount":{2}}})", building, resource, amount);
    };
    const auto at = [](int chunkId, int x, int y, int scheme = kSawmill) {
        return Format(R"({{"chunkId":{0},"x":{1},"y":{2},"schemeId":{3}}})", chunkId, x, y, scheme);
    };
    // Neighbouring rows separate the checks: an amount of -1 is refused as malformed, while 1e30
    // is well formed and gets as far as the energy check. Some rows reuse a helper and so carry
    // fields that belong to another request.
    const struct {
        std::string label, data, code;
    } cases[] = {
        {"craft", craft(farm, kWheat, "-1"), "ERR_BAD_REQUEST"},
        {"craft", craft(farm, kWheat, "1e30"), "ERR_NO_ENERGY"},
        {"craft", craft(farm, 22, "1"), "ERR_NOT_ALLOWED"},
        {"craft", craft(bob.Own(kFarm).buildingId, kWheat, "1"), "ERR_NOT_FOUND"},
        {"createBuilding", at(chunk, 5, 5), "ERR_CELL_UNAVAILABLE"},
        {"createBuilding", at(bob.Own(kFarm).chunkId, 5, 6), "ERR_CELL_UNAVAILABLE"},
        {"createBuilding", at(chunk, 5, 6, kFarm), "ERR_BUILDING_LIMIT"},
        {"createBuilding", at(chunk, 5, 6, 1001), "ERR_BUILDING_LIMIT"},
        // The gold is there and the wood is not.
        {"createBuilding", at(chunk, 5, 6, kBakery), "ERR_NOT_ENOUGH"},
        {"clearCell", at(chunk, 9, 9), "ERR_CELL_UNAVAILABLE"},
        {"clearCell", at(-5, 2'000'000'000, 0), "ERR_CELL_UNAVAILABLE"},
        {"takeOffBuilding", craft(ann.Own(kTownhall).buildingId, 0, "0"), "ERR_NOT_ALLOWED"},
        {"shipOrder", Format(R"({{"orderId":{0}}})", bob.Queues().at(0).OrderId()), "ERR_NOT_FOUND"},
        {"shipOrder", Format(R"({{"orderId":{0}}})", ann.Queues().at(0).OrderId()), "ERR_NOT_ENOUGH"},
        {"instantPurchase", R"({"resources":[{"resourceId":11,"amount":-9}]})", "ERR_BAD_REQUEST"},
        {"instantPurchase", R"({"resources":[{"resourceId":2,"amount":9}]})", "ERR_NOT_ALLOWED"},
        {"purchaseItem", R"({"itemName":"gems_huge"})", "ERR_BAD_RECEIPT"},
        {"purchaseOffer", Format(R"({{"offerId":{0}}})", ann.offers->Offers().Current().at(0).Id), "ERR_BAD_RECEIPT"},
        {"completeQuest", Format(R"({{"recId":{0}}})", ann.Quest(1)->recId), "ERR_NOT_READY"},
        {"contestBuyTicket", R"({"priceIndex":-1})", "ERR_BAD_REQUEST"},
        {"settleRegion", R"({"regionId":1})", "ERR_ALREADY_SETTLED"},
    };
    const Wallet before = ann.Money();
    // The label and data are added to the message because a failing row does not stop the loop and
    // would otherwise be hard to find.
    for (const auto& [label, data, code] : cases) EXPECT_EQ(Refusal(ann, label, data), code) << label << data;
    EXPECT_FALSE(Await(ann.resourcesMarket->InstantPurchase(kWood, 100'000)));

    // The wallet is fetched again before the comparison, so the check does not rest on the copy
    // the client held from before the refusals.
    Await(ann.login->UpdateInfo());
    EXPECT_EQ(ann.Money(), before);
    EXPECT_EQ(Await(ann.region->GetBuilding(farm))->energy, 100);
}

TEST_F(ServedPlay, WhatWouldPassTheCeilingIsRefusedBeforeAnythingIsPaid) {
    using enum ReceiptValidationResult;
    // Floats hold every whole number up to 16,777,216 exactly, so balances around this ceiling can
    // be compared for equality without rounding.
    constexpr float kCeiling = 16'000'000;
    auto& ann = Join("ann");
    const QueueOrder order = ann.Queues().at(0);
    // The ordered wheat is put in stock first, so that the refusal to ship further down comes from
    // the gold it would pay and not from missing goods.
    Await(ann.craft->Craft(ann.Own(kFarm).buildingId, kWheat, order.Info->amount));
    // Both balances are brought to 50 below the ceiling. From 1000 gold that means adding
    // 15,998,950. The goods tried next give 1000 gold or 80 diamonds, so neither fits.
    AddMoney(ann, static_cast<int>(kCeiling - 50 - ann.Money().gold), gold);
    AddMoney(ann, static_cast<int>(kCeiling - 50 - ann.Money().diamond), diamond);
    Await(ann.warehouse->Update());
    const Wallet before = ann.Money();
    const float wheat = ann.Stock(kWheat);
    ASSERT_EQ(before.gold, kCeiling - 50);

    EXPECT_EQ(Refusal(ann, "purchaseItem", R"({"itemName":"gold_small"})"), "ERR_TOO_MUCH");
    EXPECT_FALSE(Await(ann.orders->Ship(order)));
    EXPECT_EQ(Await(ann.market->ValidateExternalPurchase("gems_small", "receipt 1")), Failed);
    Await(ann.login->UpdateInfo());
    Await(ann.warehouse->Update());
    EXPECT_EQ(ann.Money(), before);
    EXPECT_EQ(ann.Stock(kWheat), wheat);

    // With room, the same receipt is good, and a grant that reaches the ceiling exactly comes whole.
    AddMoney(ann, -100, diamond);
    // The earlier refusal must not have used up the receipt. The diamonds go from 15,999,950 to
    // 15,999,850 and then, with 80 more, to 15,999,930.
    EXPECT_EQ(Await(ann.market->ValidateExternalPurchase("gems_small", "receipt 1")), Success);
    EXPECT_EQ(ann.Money().diamond, kCeiling - 150 + 80);
    // Taking 950 away leaves room for exactly the 1000 gold in the good, which tests the boundary
    // itself: reaching the ceiling is allowed, passing it is not.
    AddMoney(ann, -950, gold);
    EXPECT_TRUE(Await(ann.market->InternalPurchase(ann.Good("gold_small"))));
    EXPECT_EQ(ann.Money().gold, kCeiling);

    // What waits to be collected, with nothing paid for it, comes whole even past the ceiling.
    Await(ann.rewards->AddWipeReward());
    Await(ann.rewards->Collect(ann.rewards->Rewards().Values().at(0).rewardId));
    Settle();
    EXPECT_EQ(ann.Money().gold, kCeiling + 2000);
    EXPECT_TRUE(ann.rewards->Rewards().Values().empty());
}

TEST_F(ServedPlay, NeighboursSeeEachOtherSettleClearAndBuild) {
    auto& ann = Join("ann");
    auto& bob = Join("bob");
    // Looks only at the copy in ann's client, after giving it time to catch up. A building she
    // does not have comes back as an empty one whose Exists is false, so removal can be checked in
    // the same way as presence.
    const auto annSees = [&](int buildingId) {
        Settle();
        const auto unit = ann.region->Buildings().Find([&](const Building& b) { return b.buildingId == buildingId; });
        return unit ? unit->Current() : Building();
    };
    EXPECT_TRUE(annSees(bob.Own(kTownhall).buildingId).Exists());
    const int sawmill = Build(bob, kSawmill, {0, 1}).buildingId;
    EXPECT_EQ(annSees(sawmill).rot, 90);
    RaiseTownhall(bob);
    EXPECT_EQ(annSees(bob.Own(kTownhall).buildingId).level, 2);
    Await(bob.region->TakeOff(sawmill));
    EXPECT_FALSE(annSees(sawmill).Exists());

    // The count is taken from ann's client before bob clears, so the extra cell can only have
    // reached her as a neighbour's change.
    const size_t cells = ann.region->BuildPoints().Collection().size();
    EXPECT_TRUE(Clear(bob, {1, 1}));
    Settle();
    EXPECT_EQ(ann.region->BuildPoints().Collection().size(), cells + 1);
    EXPECT_EQ(Await(ann.region->GetSpecificChunks(1, {bob.Own(kFarm).chunkId, -3})).second.size(), 3u);
}

TEST_F(ServedPlay, ClearingTakesWorkersAndTimeOrGemsOrAnAd) {
    auto& ann = Join("ann");
    EXPECT_TRUE(Clear(ann, {2, 0}) && Clear(ann, {0, 2}));
    // The two clearings still in progress occupy the workers, so a third is refused although its
    // cell is free to clear.
    EXPECT_FALSE(Clear(ann, {1, 1}));
    EXPECT_THROW(Build(ann, kSawmill, {2, 0}), std::exception);

    // The second call finds nothing left to finish and must cost nothing: the 25 starting diamonds
    // drop to 24 once, not twice.
    EXPECT_TRUE(Await(ann.region->FinishClear(ann.CellAt({2, 0}))));
    EXPECT_FALSE(Await(ann.region->FinishClear(ann.CellAt({2, 0}))));
    EXPECT_EQ(ann.Money().diamond, 24);
    WatchAd(ann);
    EXPECT_TRUE(Await(ann.region->SkipClear(ann.CellAt({0, 2}))));
    EXPECT_TRUE(ann.CellAt({0, 2}).Clear(wallClock.UnixMs()));
    // Skipping used up the watched ad, so one ad cannot pay for a second skip.
    EXPECT_EQ(ann.Money().hiddenAd, 0);
    EXPECT_TRUE(Build(ann, kSawmill, {2, 0}).IsPlaced());
}

TEST_F(ServedPlay, EveryEmptiedQueueGetsItsNextOrder) {
    auto& ann = Join("ann");
    // This copy outlives the orders it describes. The reward check needs the shipped amount after
    // the queue has moved on, and shipping the same copy again must fail.
    const auto queues = ann.Queues();
    ASSERT_EQ(queues.size(), 3u);
    Await(ann.craft->Craft(ann.Own(kFarm).buildingId, kWheat, queues[0].Info->amount));
    EXPECT_TRUE(Await(ann.orders->Ship(queues[0])));
    EXPECT_EQ(ann.Money().gold, 1000 + queues[0].Info->amount * ann.resources->Get(kWheat).orderReward.at(0).count);
    EXPECT_FALSE(Await(ann.orders->Ship(queues[0])));

    // The queues are read afresh because queue 0 already holds a new order after the shipment.
    for (const QueueOrder& queue : ann.Queues()) EXPECT_TRUE(Await(ann.orders->Cancel(queue)));
    WatchAd(ann);
    // The old copies still serve here, since a penalty belongs to the queue and not to the
    // cancelled order. Queue 2 is left alone to show that its order comes back with time.
    EXPECT_TRUE(Await(ann.orders->SkipPenalty(queues[0])) && Await(ann.orders->SpeedUpPenalty(queues[1])));
    EXPECT_FALSE(Await(ann.orders->SkipPenalty(queues[0])));
    EXPECT_TRUE(ann.Queues()[0].Info && ann.Queues()[1].Info && !ann.Queues()[2].Info);
    Wait(120);
    EXPECT_TRUE(ann.Queues()[2].Info);
}

TEST_F(ServedPlay, TheMarketSellsForEveryKindOfPrice) {
    using enum ReceiptValidationResult;
    auto& ann = Join("ann");
    EXPECT_TRUE(ann.market->ValidTimers(wallClock.UnixMs()));
    EXPECT_TRUE(Await(ann.market->InternalPurchase(ann.Good("gems_free"))));
    EXPECT_FALSE(Await(ann.market->InternalPurchase(ann.Good("gems_free"))));
    WatchAd(ann);
    EXPECT_TRUE(Await(ann.market->InternalPurchase(ann.Good("gems_video"))));
    EXPECT_EQ(Await(ann.market->ValidateExternalPurchase("gems_small", "receipt 1")), Success);
    EXPECT_EQ(Await(ann.market->ValidateExternalPurchase("gems_small", "receipt 1")), AlreadyPurchased);
    // The starting 25, then 2 from the free good, 3 from the ad and 80 from the receipt. The
    // repeated free claim and the repeated receipt add nothing.
    EXPECT_EQ(ann.Money().diamond, 25 + 2 + 3 + 80);

    // Reads the shop anew at each call, because a refresh replaces the building on show and a kept
    // pointer would describe the old one.
    const auto shown = [&] { return ann.Good("building_gems").As<NftGood>()->Buildings.at(0); };
    const Building before = shown();
    WatchAd(ann);
    Await(ann.market->RefreshNfts());
    EXPECT_NE(shown(), before);
    EXPECT_TRUE(Await(ann.market->InternalPurchase(ann.Good("building_gems"))));
    const Building placed = Await(ann.region->BuildFromPocket(shown().buildingId, ann.Absolute({0, 1}), 0));
    // At least 1 rather than exactly 1, because a building's bonus can raise the yield and the
    // building on show is not fixed by the test.
    EXPECT_GE(Await(ann.craft->Craft(placed.buildingId, placed.GetRecipe(0), 1)), 1);
    EXPECT_TRUE(Await(ann.market->VerifyReceipt("building_store", "receipt 2", 0)));

    // The claimed good is locked until its four hours have passed, and the client sees each state
    // only after an update.
    Await(ann.market->Update());
    EXPECT_EQ(ann.Good("gems_free")->Price.PriceType, MarketPrice::Type::Locked);
    Wait(4 * 3600);
    Await(ann.market->Update());
    EXPECT_EQ(ann.Good("gems_free")->Price.PriceType, MarketPrice::Type::Free);

    RaiseTownhall(ann);
    // A missing offer makes value() throw, which fails the test here rather than at the purchase.
    const auto builder = ann.offers->TryGetExternalOffer("offer_builder").value();
    EXPECT_EQ(Await(ann.offers->PurchaseExternal(builder, "receipt 3")), Success);
    EXPECT_EQ(Await(ann.offers->PurchaseExternal(builder, "receipt 3")), AlreadyPurchased);
    EXPECT_EQ(ann.pocket->Catalog().Values().back(), builder.Buildings.at(1));

    // Stock for the second townhall step, on top of the wood that RaiseTownhall buys itself. The
    // last offer in the list is read only after that step.
    Buy(ann, 13, 30);
    Buy(ann, kWood, 15);
    RaiseTownhall(ann);
    const auto doubling = ann.offers->Offers().Current().back();
    const float gems = ann.Money().diamond;
    EXPECT_TRUE(doubling.Temporaly && Await(ann.offers->Purchase(doubling)));
    EXPECT_FALSE(Await(ann.offers->Purchase(doubling)));
    EXPECT_EQ(ann.Money().diamond, gems + 25);
}

TEST_F(ServedPlay, AContestOrderIsCancelledAndItsPenaltySkippedForGemsOrAnAd) {
    auto& ann = Join("ann");
    BuildDepot(ann);
    ASSERT_TRUE(Await(ann.contest->Enter(1)));
    Run(0.5);
    // Read again at every use, because cancelling, skipping and speeding up each change what the
    // queue holds.
    const auto queue = [&] { return ann.Queues(true).at(0); };
    // Contest orders are not found by the plain request, and the same holds for the penalty below.
    // The client's own Cancel and SkipPenalty accept them, so those must tell the two kinds apart.
    EXPECT_EQ(Refusal(ann, "cancelOrder", Format(R"({{"orderId":{0}}})", queue().OrderId())), "ERR_NOT_FOUND");

    ASSERT_TRUE(Await(ann.orders->Cancel(queue())));
    EXPECT_TRUE(queue().InPenalty(wallClock.UnixMs()) && !queue().Info);
    EXPECT_EQ(Refusal(ann, "skipOrderPenalty", Format(R"({{"queueId":{0}}})", queue().Id)), "ERR_NOT_FOUND");
    const float gems = ann.Money().diamond;
    EXPECT_TRUE(Await(ann.orders->SkipPenalty(queue())));
    EXPECT_FALSE(Await(ann.orders->SkipPenalty(queue())));
    const float gemsLeft = ann.Money().diamond;
    EXPECT_LT(gemsLeft, gems);
    ASSERT_TRUE(queue().Info && queue().Info->IsContest());

    ASSERT_TRUE(Await(ann.orders->Cancel(queue())));
    EXPECT_FALSE(Await(ann.orders->SpeedUpPenalty(queue())));
    WatchAd(ann);
    EXPECT_TRUE(Await(ann.orders->SpeedUpPenalty(queue())));
    Settle();
    EXPECT_TRUE(queue().Info);
    // The ad route leaves the diamonds as they were after the paid skip. The points are still 0
    // because cancelling and skipping earn none.
    EXPECT_EQ(ann.Money().diamond, gemsLeft);
    EXPECT_EQ(Await(ann.contest->UpdatePoints()), 0);
}

TEST_F(ServedPlay, AContestRunsFromTicketToPrize) {
    auto& ann = Join("ann");
    EXPECT_FALSE(ann.contest->CurrentRoom().Current().Exists());
    BuildDepot(ann);
    EXPECT_FALSE(Await(ann.contest->Enter(0)));
    WatchAd(ann, "exposedAd");
    EXPECT_TRUE(Await(ann.contest->Enter(0)));
    // One contest at a time: the other entry is refused while the player is in a room.
    EXPECT_FALSE(Await(ann.contest->Enter(1)));
    Run(0.5);
    const int roomId = ann.contest->CurrentRoom().Current().roomId;

    float points = 0;
    // Each shipment brings a new order, so the queue is read again in every round. The assertion
    // on Ship also ends the loop if an order is refused, which would otherwise leave the points
    // short forever.
    while (points < 140) {
        const QueueOrder queue = ann.Queues(true).at(0);
        Buy(ann, queue.Info->itemId, queue.Info->amount);
        ASSERT_TRUE(Await(ann.orders->Ship(queue)));
        points += *queue.Info->points;
        Settle();
    }
    EXPECT_EQ(ann.contest->Points().Current(), points);

    Wait(1200);
    const auto prize = ann.rewards->Rewards().Values().at(0);
    EXPECT_EQ(prize.data.place, 1);
    const auto [room, members] = Await(ann.contest->GetRoom(roomId));
    EXPECT_EQ(members.size(), 8u);
    const auto info = std::make_shared<ContestInfo>();
    Await(info->Update(ann.requester));
    // Both rewards are compared as JSON, so a difference in any serialised field fails the check.
    EXPECT_EQ(ToJson(info->Catalog().Current().GetRewards(room.contestType).at(1)), ToJson(prize.data.reward));
    Await(ann.rewards->Collect(prize.rewardId));
    EXPECT_EQ(ann.Money().neut, 10);
}

TEST_F(ServedPlay, AContestRoomIsReadOnlyByItsMembers) {
    auto& ann = Join("ann");
    BuildDepot(ann);
    WatchAd(ann, "exposedAd");
    ASSERT_TRUE(Await(ann.contest->Enter(0)));
    Run(0.5);
    const int roomId = ann.contest->CurrentRoom().Current().roomId;
    EXPECT_EQ(Await(ann.contest->GetRoom(roomId)).first.roomId, roomId);

    // A player in no room counts up ids in vain.
    auto& bob = Join("bob");
    EXPECT_EQ(Refusal(bob, "contestGetRoom", Format(R"({{"roomId":{0}}})", roomId)), "ERR_NOT_FOUND");
    // The client method turns the refusal into an empty room and no members instead of throwing,
    // so callers must test Exists.
    const auto [room, members] = Await(bob.contest->GetRoom(roomId));
    EXPECT_FALSE(room.Exists());
    EXPECT_TRUE(members.empty());
}

TEST_F(ServedPlay, DailyQuestsComeInBatchesAndChangeForAnAd) {
    auto& ann = Join("ann");
    RaiseTownhall(ann);
    // Filters a copy of the active quests, so a result kept from an earlier call can be compared
    // with the list after a change or a new day.
    const auto dailies = [&] {
        auto quests = ann.quests->Active().Values();
        std::erase_if(quests, [](const auto& quest) { return quest.questType != QuestTemplateType::daily; });
        return quests;
    };
    const auto first = dailies();
    ASSERT_EQ(first.size(), 4u);
    EXPECT_FALSE(Await(ann.quests->Change(first[0])));
    WatchAd(ann);
    // Quest 1 is not a daily one and cannot be changed. The refusal must also leave the ad
    // unspent, since the next line pays with it.
    EXPECT_FALSE(Await(ann.quests->Change(*ann.Quest(1))));
    EXPECT_TRUE(Await(ann.quests->Change(first[0])));
    EXPECT_EQ(dailies().size(), 4u);
    EXPECT_FALSE(ann.Quest(first[0].questId));

    // Renewing its session on the way, as the game does before the token runs out.
    Wait(12 * 3600);
    // An empty result means the sign-in raised no error. The two waits of 12 hours add up to the
    // day after which a new batch is due.
    ASSERT_EQ(Await(ann.login->SignInToken(*ann.login->Token().Current().Token)), std::nullopt);
    Wait(12 * 3600);
    EXPECT_EQ(dailies().size(), 4u);
    // Entry 1 is used because entry 0 was already swapped above and would be absent even without a
    // new batch.
    EXPECT_THAT(dailies(), testing::Not(testing::Contains(first[1])));
}

/// Does what each quest asks as a plain player would: crafting what is missing, and waiting for energy.
class ServedQuestLine : public ServedPlay {
public:
    // Stock can be fractional and crafts are whole, so the shortfall is rounded up: with 3.5 in
    // stock and 5 needed, 2 crafts are asked for. The stock is read again after each round until
    // it suffices.
    void Obtain(int resourceId, float amount) {
        while (ann.Stock(resourceId) < amount) Make(resourceId, std::ceil(amount - ann.Stock(resourceId)));
    }

    // Calls Obtain for each ingredient, which calls back here when one is missing. The recursion
    // ends at resources that have no requirements.
    void Make(int resourceId, float crafts) {
        for (const auto& [id, need] : ann.resources->GetCraftReqs(resourceId, crafts)) Obtain(id, need);
        // The region also holds neighbours' buildings, so the owner is checked. Recipe slots are
        // optional, and wrapping the id in an optional means an empty slot never matches.
        const auto maker = ann.region->Buildings().Find([&](const Building& building) {
            return building.ownerId == ann.UserId() && std::ranges::count(building.recipes, std::optional(resourceId));
        });
        if (!maker) throw std::runtime_error(Format("Nothing makes {0}", resourceId));
        // A result of 0 is taken as too little energy. There are at most 30 waits of 30 seconds,
        // 15 minutes in all, before giving up, so an impossible craft cannot hang the test.
        for (int tries = 0; Await(ann.craft->Craft(maker->Current().buildingId, resourceId, crafts)) == 0; ++tries) {
            if (tries == 30) throw std::runtime_error("The energy never suffices");
            Wait(30);
        }
    }

    void ShipOne() {
        Settle();
        const auto queues = ann.Queues();
        // Queues in penalty hold no order, so the first one with an order is taken. It is copied
        // because shipping replaces what the queue holds.
        const QueueOrder queue = *std::ranges::find_if(queues, [](const auto& each) { return each.Info.has_value(); });
        Obtain(queue.Info->itemId, queue.Info->amount);
        EXPECT_TRUE(Await(ann.orders->Ship(queue)));
    }

    // Resource 1 is gold, which is earned by shipping orders, while the rest is crafted. Shipping
    // uses up goods, so it matters that an upgrade price lists gold first: what is crafted
    // afterwards stays in stock.
    void Afford(const ResourcePairs& price) {
        for (const auto& [id, amount] : price) {
            while (id == 1 && ann.Money().gold < amount) ShipOne();
            if (id != 1) Obtain(id, amount);
        }
    }

    // Does one round of work and does not check whether the requirement is met. The caller repeats
    // it until the quest is ready.
    void Work(const QuestsManager::Req& req) {
        using enum RequirementType;
        switch (req.type) {
            // The counter makes wheat on the first call, wood on the second, and so on in turn.
            case ProduceGoods: return Make(made++ % 2 == 0 ? kWheat : kWood, 10);
            case ProduceSpecificGood: return Make(*req.resourceId, req.Total());
            case GiveGoods: return Obtain(*req.resourceId, req.Total());
            case RejectOrders: EXPECT_TRUE(Await(ann.orders->Cancel(ann.Queues().at(0)))); return;
            case ClaimFreeCrystals: EXPECT_TRUE(Await(ann.market->InternalPurchase(ann.Good("gems_free")))); return;
            case BuyContestTickets: EXPECT_TRUE(Await(ann.contest->Enter(1))); return;
            // The wait lets the clearing finish and frees its worker before the next round.
            case ClearTerritory: EXPECT_TRUE(Clear(ann, plots.at(cleared++))); return Wait(15);
            case BuildBuilding:
                Afford(ann.resources->Format(ann.schemes->Get(*req.schemeId).ComputeBuildPrice(0, false)));
                Build(ann, *req.schemeId, plots.at(built++));
                return;
            case LevelUpBuilding: {
                // A requirement without a scheme can be met by any building, and the farm stands
                // in from the start.
                const Building building = ann.Own(req.schemeId.value_or(kFarm));
                Afford(BuildingUpgradePriceFunc(ann.schemes, ann.multiPrices, ann.resources)
                           .CalculateUpgradePrice(building));
                Await(ann.region->LevelUp(building.buildingId, BonusUpgradeIndex::Second));
                return;
            }
            default: return ShipOne();
        }
    }

    ServedClient& ann = Join("ann");
    std::vector<Vec2i> plots{{0, 1}, {0, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    // Clearing begins at plot 3 and building at plot 0, so the two take different cells until
    // building reaches the fourth plot. Running past the list throws from at().
    int cleared = 3, built = 0, made = 0;
};

TEST_F(ServedQuestLine, ANewPlayerFinishesItWithoutCheatsOrAds) {
    for (int questId = 1; questId <= 20; ++questId) {
        SCOPED_TRACE(questId);
        // The requirement is read anew each time because progress arrives after Settle. Ten rounds
        // are the limit, so a quest that makes no progress fails instead of looping.
        for (int tries = 0; !ann.Quest(questId).value().details.Req().Ready(); ++tries) {
            ASSERT_LT(tries, 10);
            Work(ann.Quest(questId)->details.Req());
            Settle();
        }
        ASSERT_TRUE(Await(ann.quests->Complete(*ann.Quest(questId))));
        Settle();
        // By now the player has built, crafted, shipped, expanded and upgraded.
        if (questId == 9) EXPECT_LT(wallClock.UnixMs() - kStartUnixMs, 5 * 60'000);
    }
    for (int watched = 0; watched < 3; ++watched) WatchAd(ann);
    EXPECT_EQ(Refusal(ann, "incDragonsLevelsCounter"), "");
    EXPECT_TRUE(Await(ann.quests->Complete(ann.Quest(101).value())) &&
                Await(ann.quests->Complete(ann.Quest(102).value())));
    EXPECT_FALSE(ann.Quest(103).value().details.Req().Ready());
}

TEST_F(ServedQuestLine, ADailyQuestDoneAtTheCeilingPaysWholeAndOutlastsItsDay) {
    constexpr float kCeiling = 16'000'000;
    RaiseTownhall(ann);
    const auto active = ann.quests->Active().Values();
    // Picks a daily quest that Work can carry out: the first two kinds are met by shipping orders,
    // the third by upgrading a building.
    const auto workable = std::ranges::find_if(active, [](const QuestsManager::Quest& quest) {
        using enum RequirementType;
        const RequirementType type = quest.details.Req().type;
        return quest.questType == QuestTemplateType::daily &&
               (type == CompleteOrders || type == EarnCurrency || type == LevelUpBuilding);
    });
    ASSERT_NE(workable, active.end());
    const int questId = workable->questId;
    for (int tries = 0; !ann.Quest(questId).value().details.Req().Ready(); ++tries) {
        ASSERT_LT(tries, 10);
        Work(ann.Quest(questId)->details.Req());
        Settle();
    }
    // The debug menu's money stops at the ceiling.
    AddMoney(ann, static_cast<int>(kCeiling), gold);
    AddMoney(ann, static_cast<int>(kCeiling), diamond);
    Wallet expected = ann.Money();
    ASSERT_EQ(expected.gold, kCeiling);
    const auto templates = std::make_shared<QuestTemplates>();
    Await(templates->Update(ann.requester));
    const QuestTemplate done = templates->GetTemplate(questId);
    // Without this check a quest that pays no money would let the loop below do nothing and the
    // test pass without proving anything.
    ASSERT_FALSE(done.reward.Money().empty());
    for (const auto& money : done.reward.Money()) {
        const auto currency = engine::ParseEnum<CurrencyType>(money.id).value();
        // The reward is added on top of the full balance without clipping, so the expected wallet
        // lies above the ceiling.
        expected.Set(currency, expected.Get(currency) + static_cast<float>(money.amount));
    }

    EXPECT_TRUE(Await(ann.quests->Complete(*ann.Quest(questId))));
    // A full day passes between finishing the quest and reading the wallet, so the reward must
    // survive the change of the daily batch.
    Wait(24 * 3600);
    Await(ann.login->UpdateInfo());
    EXPECT_EQ(ann.Money().gold, expected.gold);
    EXPECT_EQ(ann.Money().diamond, expected.diamond);
}

} // namespace
