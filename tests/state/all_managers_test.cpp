/*
 * Checks the text that the managers put on the wire and how the bindings let news in one manager
 * act on the others. The fixture makes its managers from one fake server, inherited from
 * ManagersTest, so their requests end up in a single log. The wire tests start an operation whose
 * own request gets no answer, let simulated time run, and compare the first request, its priority
 * and the number of sends with literals. The bindings tests prepare answers and look at follow-up
 * reads and changed state. The last test disposes and drops managers while requests are still
 * open.
 */
#include "state/account/pin_request_manager.h"
#include "state/account/server_time_mamager.h"
#include "state/bindings.h"
#include "state/building/pocket_manager.h"
#include "state/catalogs/buildings.h"
#include "state/catalogs/constants.h"
#include "state/catalogs/contest_info.h"
#include "state/catalogs/multi_prices.h"
#include "state/catalogs/quest_templates.h"
#include "state/catalogs/resources.h"
#include "state/catalogs/workers.h"
#include "state/connection/event_test_manager.h"
#include "state/connection/ping_manager.h"
#include "state/contests/contest_room_manager.h"
#include "state/craft/craft_manager.h"
#include "state/dragons/dragons_save_manager.h"
#include "state/market/market_manager.h"
#include "state/market/offers_manager.h"
#include "state/market/resources_market_manager.h"
#include "state/orders/orders_manager.h"
#include "state/quests/quests_manager.h"
#include "state/region/player_data_manager.h"
#include "state/region/region_catalog_manager.h"
#include "state/region/region_manager.h"
#include "state/rewards/rewards_manager.h"
#include "state/warehouse/warehouse_manager.h"
#include "support/managers_test.h"

namespace {

using testing::ElementsAre;

/// Every manager on one link. The server shares the managers' record types, so only literal text can catch a wrong key.
class AllManagers : public ManagersTest {
public:
    // Attempts and priority as Expect checks them: kOnce means that a lost request is not sent
    // again, kThrice that two more sends follow. kBeforeSignIn equals the level to which a fresh
    // connection sets its gate in the connection tests; the default priority of 0 lies below it.
    static constexpr int kOnce = 1, kThrice = 3, kBeforeSignIn = 1;

    /// Starts an operation that nobody answers, and checks what it sends first and how often.
    void Expect(const std::function<void()>& start, std::string label, std::string data, int attempts,
                int priority = 0) {
        // Names the operation in a failure message, which would otherwise point into this shared
        // helper for dozens of different calls.
        SCOPED_TRACE(label);
        // Drops what earlier operations in the same test left in the log, so that the count below
        // covers this one only.
        server.TakeSent();
        start();
        // Seventy seconds in steps of one leave time for the repeats to run out; a much shorter
        // run could count fewer sends than are due.
        Run(70, 1);
        const auto sent = server.TakeSent();
        // One operation can send several actions, as contest->Update does, so the sends are picked
        // out by their label.
        const auto labelled = [&](const auto& request) { return request.message.action == label; };
        const auto first = std::ranges::find_if(sent, labelled);
        // ASSERT leaves Expect here when nothing was sent, before first is dereferenced; the
        // calling test goes on with its next line.
        ASSERT_NE(first, sent.end());
        // The id is copied from the request itself, and the rest is literal. Doubled braces stand
        // for single ones in Format, so ping with null data gives
        // {"action":"ping","id":"...","data":null}. Text is compared, not parsed JSON, so key
        // order and the way numbers are written count too.
        EXPECT_EQ(first->text, Format(R"({{"action":"{0}","id":"{1}","data":{2}}})", label, first->message.id, data));
        EXPECT_EQ(first->priority, priority);
        // Counts sends of this action whatever their data; only the text of the first is compared.
        EXPECT_EQ(std::ranges::count_if(sent, labelled), attempts);
    }

    // Members are built in the order of declaration, after the base class has set up server and
    // login.
    std::shared_ptr<RegionManager> region = server.Make<RegionManager>();
    std::shared_ptr<RegionCatalogManager> regions = server.Make<RegionCatalogManager>();
    std::shared_ptr<PocketManager> pocket = server.Make<PocketManager>();
    std::shared_ptr<WarehouseManager> warehouse = server.Make<WarehouseManager>();
    std::shared_ptr<MarketManager> market = server.Make<MarketManager>();
    std::shared_ptr<OffersManager> offers = server.Make<OffersManager>();
    std::shared_ptr<ResourcesMarketManager> instant = server.Make<ResourcesMarketManager>();
    std::shared_ptr<CraftManager> craft = server.Make<CraftManager>();
    std::shared_ptr<OrdersManager> orders = server.Make<OrdersManager>();
    std::shared_ptr<QuestsManager> quests = server.Make<QuestsManager>();
    std::shared_ptr<RewardsManager> rewards = server.Make<RewardsManager>();
    std::shared_ptr<ContestRoomManager> contest = server.Make<ContestRoomManager>();
    std::shared_ptr<DragonsSaveManager> dragons = server.Make<DragonsSaveManager>();

    std::shared_ptr<Bindings> Bind() {
        // Quests, rewards and dragons are not handed over, so these tests show no link for them.
        // Tests call this before they produce any news, so that the bindings are in place to hear
        // it.
        return std::make_shared<Bindings>(pocket, region, login, regions, market, craft, orders, contest, warehouse,
                                          offers, instant);
    }

    // Gives the region one chunk, id 3 at (2, 1) with a size of 10, and one building, 42 with
    // energy 30. Buildings arrive as a table: the first array names the columns, the second holds
    // the rows. Tests rely on these numbers when they turn points into chunks or energy into
    // differences.
    void LoadRegion() {
        server.Answer("getNeighbourChunks", R"({"region":{"chunkSize":10},"chunks":[{"chunkId":3,"cx":2,"cy":1}],
                                                "buildings":[["buildingId","energy"],[[42,30]]]})");
        Await(region->Update());
        // From here on a reload is unanswered again, which the wire test for Update needs in order
        // to see three attempts.
        server.Ignore("getNeighbourChunks");
        server.TakeSent();
    }
};

// Wraps a call in a lambda so that Expect can empty the log before the call runs. Whatever it
// returns is dropped at once, so the repeats are counted with nobody holding a task. It is
// variadic so that an expression with a comma outside parentheses still arrives whole.
#define CALL(...) [&] { static_cast<void>(__VA_ARGS__); }

TEST_F(AllManagers, AccountRequestsOnTheWire) {
    const std::string id = device->Value();
    const auto pins = server.Make<PinRequestManager>();
    using Pin = PinRequestManager::PinType;

    Expect(CALL(login->CheckVersion()), "version", "null", kThrice, kBeforeSignIn);
    Expect(CALL(login->SignInDeviceId()), "signInDeviceId", R"({"deviceId":")" + id + "\"}", kThrice, kBeforeSignIn);
    Expect(CALL(login->SignInToken("t")), "signInToken", R"({"authToken":"t"})", kThrice, kBeforeSignIn);
    Expect(CALL(login->SignInPin("a@b", "12")), "signInPinCode",
           R"({"email":"a@b","pin":"12","deviceId":")" + id + "\"}", kThrice, kBeforeSignIn);
    Expect(CALL(server.Make<PingManager>()->Ping()), "ping", "null", kThrice, kBeforeSignIn);
    // One method with two actions: the pin type picks the label, and the Login code goes out at
    // the sign-in priority while Bind goes at the default one.
    Expect(CALL(pins->Call("a@b", Pin::Login)), "requestPinCode", R"({"email":"a@b"})", kOnce, kBeforeSignIn);
    Expect(CALL(pins->Call("a@b", Pin::Bind)), "requestBindEmailCode", R"({"email":"a@b"})", kOnce);
    Expect(CALL(login->UpdateInfo()), "getUserInfo", "null", kThrice);
    Expect(CALL(login->BindEmail("a@b", "12")), "bindEmail", R"({"email":"a@b","pin":"12"})", kOnce);
    Expect(CALL(login->SignOut()), "signOut", "null", kThrice);
    Expect(CALL(login->RemoveAccount()), "removeAccount", "null", kThrice);
    Expect(CALL(login->ChangeName("Bo")), "saveProfile", R"({"nickname":"Bo"})", kThrice);
    Expect(CALL(login->ChangeAvatar(4)), "setAvatar", R"({"avatarId":4})", kOnce);
    Expect(CALL(login->TestNotices(9)), "_debugNoticeMassiveTest", R"({"amount":9})", kOnce);
    // The amount lands in the field of its currency and the other four are sent as zeros; the
    // integer 5 goes out as 5.0.
    Expect(CALL(login->AddMoney(5, CurrencyType::neut)), "_cheatAddMoney",
           R"({"gold":0.0,"diamond":0.0,"neut":5.0,"hiddenAd":0.0,"exposedAd":0.0})", kOnce);
    Expect(CALL(server.Make<EventTestManager>()->LateEmit()), "_debugCreateNotice", "null", kOnce);
    Expect(CALL(server.Make<ServerTimeMamager>()->Update(400)), "getTimeData", R"({"clientTime":400})", kThrice);
    // The 7 given to Get, Claim and SetLevel does not reach the wire, and neither does the 3 of
    // SetLevel: these requests carry null. Set is the one that writes its id into the data.
    Expect(CALL(dragons->Get(7)), "getDragonsData", "null", kThrice);
    Expect(CALL(dragons->Set(7, 99, {{"board", Json::MakeObject()}})), "setDragonsData",
           R"({"data":{"_userId":7,"_timestamp":99,"_fields":{"board":{}}}})", kThrice);
    Expect(CALL(dragons->UpdateStatus()), "getDragonsClaimStatus", "null", kThrice);
    Expect(CALL(dragons->Claim(7)), "claimDragonsPrize", "null", kOnce);
    Expect(CALL(dragons->SetLevel(7, 3)), "incDragonsLevelsCounter", "null", kOnce);
    // Has to come last: once signInToken has an answer, the unanswered cases above could no longer
    // see three sends. What is checked now is the request that follows a successful sign-in, not
    // the sign-in itself.
    server.Answer("signInToken", "{}");
    Expect(CALL(login->SignInToken("t")), "setAdUserId", R"({"adUserId":"ad-user"})", kThrice);
}

TEST_F(AllManagers, RegionRequestsOnTheWire) {
    LoadRegion();
    const BuildCell cell{.cellId = 11};

    // The point is split by the chunk size of 10: 24 is chunk 2 and cell 4, 16 is chunk 1 and cell
    // 6. The chunk at (2, 1) was loaded with id 3, so the region has to be loaded before this id
    // can be sent.
    Expect(CALL(region->Build(5, {24, 16}, 90)), "createBuilding", R"({"chunkId":3,"x":4,"y":6,"schemeId":5,"rot":90})",
           kOnce);
    // The same point, but here the chunk goes out by its coordinates cx and cy instead of its id.
    Expect(CALL(region->BuildFromPocket(8, {24, 16}, 90)), "placeBuilding",
           R"({"buildingId":8,"cx":2,"cy":1,"x":4,"y":6,"rot":90})", kOnce);
    Expect(CALL(region->LevelUp(8, BonusUpgradeIndex::Second)), "levelupBuilding", R"({"buildingId":8,"bonus":2})",
           kOnce);
    Expect(CALL(region->TakeOff(8)), "takeOffBuilding", R"({"buildingId":8})", kOnce);
    // Takes the chunk and the cell already split, and still sends the chunk by its id.
    Expect(CALL(region->ClearBuildPoint({2, 1}, {4, 6})), "clearCell", R"({"chunkId":3,"x":4,"y":6})", kOnce);
    Expect(CALL(region->SkipClear(cell)), "skipClearingTimeByAd", R"({"cellId":11})", kOnce);
    Expect(CALL(region->FinishClear(cell)), "skipClearingTime", R"({"cellId":11})", kOnce);
    Expect(CALL(region->GetBuilding(8)), "getBuildingById", R"({"buildingId":8})", kThrice);
    // Two overloads share one action: three numbers name the chunk by id, four name it by
    // coordinates, and the keys differ accordingly.
    Expect(CALL(region->GetBuilding(3, 4, 6)), "getBuildingByCoords", R"({"chunkId":3,"x":4,"y":6})", kThrice);
    Expect(CALL(region->GetBuilding(2, 1, 4, 6)), "getBuildingByCoords", R"({"cx":2,"cy":1,"x":4,"y":6})", kThrice);
    Expect(CALL(region->GetSpecificChunks(1, {3, 4})), "getChunksByIds", R"({"regionId":1,"chunkIds":[3,4]})", kThrice);
    // The pushed building belongs to user 2, about whom nothing has been loaded, so the push
    // itself sets off the request.
    Expect(CALL(server.Push("noticeBuildingCreated", R"({"building":{"buildingId":9,"chunkId":3,"ownerId":2}})")),
           "getUsersByIds", R"({"ids":[2]})", kThrice);
    Expect(CALL(region->Update()), "getNeighbourChunks", R"({"compressed":1})", kThrice);
    Expect(CALL(server.Make<PlayerDataManager>()->Update()), "getMyData", "null", kThrice);
    Expect(CALL(regions->Update()), "getRegions", "null", kOnce);
    Expect(CALL(regions->Settle(2)), "settleRegion", R"({"regionId":2})", kOnce);
    Expect(CALL(regions->Unsettle()), "_cheatClearSettlement", "null", kOnce);
    // The chunk size of 11 is not an argument, nor is it taken from the loaded region, whose size
    // is 10.
    Expect(CALL(regions->CreateRegion(9, 2, 3)), "createRegion",
           R"({"size":9,"chunkSize":11,"privateZone":2,"commonZone":3})", kOnce);
    Expect(CALL(pocket->Update()), "getBuildingsFromPocket", "null", kThrice);
    Expect(CALL(pocket->CreateRandomBuilding()), "_cheatGeneratePocketBuilding", R"({"schemeId":1001,"isNFT":true})",
           kOnce);

    // Unanswered calls above log errors, which are claimed here by text and number. The broad
    // CLIENT_TIMEOUT goes last, because the settle message contains the same words and would be
    // counted with it if it had not been taken first. The odd spelling is part of the text to
    // match.
    EXPECT_EQ(log.TakeErrors("Cannot find building in 3 4 6"), 1);
    EXPECT_EQ(log.TakeErrors("Cannot find building with id 8"), 2);
    EXPECT_EQ(log.TakeErrors("Fail sette region, Code: CLIENT_TIMEOUT"), 1);
    EXPECT_EQ(log.TakeErrors("CLIENT_TIMEOUT"), 1);
}

TEST_F(AllManagers, EconomyRequestsOnTheWire) {
    // Only the name of the good reaches the request, so its other fields can keep their defaults.
    const MarketGoodPtr good = std::make_shared<GoldGood>(MarketManager::Good{.name = "pile"});

    Expect(CALL(warehouse->Update()), "getWarehouse", "null", kThrice);
    Expect(CALL(craft->Craft(8, 20, 2)), "craft", R"({"buildingId":8,"resourceId":20,"amount":2.0})", kOnce);
    Expect(CALL(craft->UpdateRestore()), "getBuildingsRestoreStatus", "null", kThrice);
    Expect(CALL(craft->RestoreEnergy(8)), "restoreBuildingEnergyByAd", R"({"buildingId":8})", kOnce);
    Expect(CALL(market->Update()), "getPriceList", "null", kThrice);
    Expect(CALL(market->RefreshNfts()), "refreshPricelistByAd", "null", kOnce);
    // The action purchaseItem serves two calls with different rules: the internal one is sent
    // once, the one with a store receipt three times. For purchaseOffer both forms are sent once.
    Expect(CALL(market->InternalPurchase(good)), "purchaseItem", R"({"itemName":"pile"})", kOnce);
    Expect(CALL(market->ValidateExternalPurchase("sku", "r")), "purchaseItem",
           R"({"itemName":"sku","receipt":"r","platform":"GooglePlay"})", kThrice);
    Expect(CALL(market->VerifyReceipt("sku", "r", 8)), "verifyReceipt",
           R"({"platform":"GooglePlay","itemName":"sku","receipt":"r","buildingId":8})", kThrice);
    Expect(CALL(offers->Update()), "getOffers", "null", kThrice);
    Expect(CALL(offers->Purchase({.Id = 4})), "purchaseOffer", R"({"offerId":4})", kOnce);
    Expect(CALL(offers->PurchaseExternal({.Id = 4}, "r")), "purchaseOffer",
           R"({"offerId":4,"receipt":"r","platform":"GooglePlay"})", kOnce);
    // The list keeps its order, and amounts are written with a decimal point even when whole, so
    // 2.f becomes 2.0.
    Expect(CALL(instant->InstantPurchase({{3, 10.5f}, {7, 2.f}})), "instantPurchase",
           R"({"resources":[{"resourceId":3,"amount":10.5},{"resourceId":7,"amount":2.0}]})", kOnce);
    Expect(CALL(quests->Update()), "getActiveQuests", "null", kThrice);
    Expect(CALL(quests->Complete({.recId = 6})), "completeQuest", R"({"recId":6})", kOnce);
    Expect(CALL(quests->Change({.recId = 6})), "changeQuest", R"({"recId":6})", kOnce);
    Expect(CALL(quests->Clear()), "_cheatClearQuestsData", "null", kOnce);
    Expect(CALL(rewards->Update()), "getRewards", "null", kThrice);
    Expect(CALL(rewards->Collect(6)), "collectReward", R"({"rewardId":6})", kOnce);
    Expect(CALL(rewards->AddWipeReward()), "_cheatCreateWipeCompensation", "null", kOnce);
    Expect(CALL(contest->GetRoom(5)), "contestGetRoom", R"({"roomId":5})", kThrice);
    // A single Update sends all three reads. It is started afresh for each label, as Expect looks
    // at one action per run.
    for (const char* label : {"contestGetRoom", "contestGetSchedule", "contestGetScore"}) {
        Expect(CALL(contest->Update()), label, "null", kThrice);
    }
    Expect(CALL(contest->Enter(1)), "contestBuyTicket", R"({"priceIndex":1})", kOnce);

    // Runs the same calls for an ordinary queue and a contest queue; the flag changes the action
    // but not the data. The two ids must not be swapped: Ship and Cancel send the order's id, 9,
    // and the penalty calls send the queue's id, 2.
    for (const bool isContest : {false, true}) {
        const QueueOrder queue{.Id = 2, .Info = Order{.orderId = 9}, .Contest = isContest};
        const auto either = [&](const char* ordinary, const char* ofContest) {
            return isContest ? ofContest : ordinary;
        };
        // Read again when unanswered, so that a slow link still reads the queues.
        Expect(CALL(orders->Update()), either("getOrders", "contestGetOrders"), "null", kThrice);
        Expect(CALL(orders->Ship(queue)), either("shipOrder", "contestShipOrder"), R"({"orderId":9})", kOnce);
        Expect(CALL(orders->Cancel(queue)), either("cancelOrder", "contestCancelOrder"), R"({"orderId":9})", kOnce);
        Expect(CALL(orders->SkipPenalty(queue)), either("skipOrderPenalty", "contestSkipOrderPenalty"),
               R"({"queueId":2})", kOnce);
        Expect(CALL(orders->SpeedUpPenalty(queue)), either("skipOrderPenaltyByAd", "contestSkipOrderPenaltyByAd"),
               R"({"queueId":2})", kOnce);
    }
}

TEST_F(AllManagers, CatalogRequestsOnTheWire) {
    namespace Tables = Core::Managers;
    // The catalogs are updated through their common interface, so this table is what ties a type
    // to its action. The names do not have to agree: Workers reads getCellsData.
    const std::pair<std::shared_ptr<Tables::ICatalog>, std::string> catalogs[] = {
        {std::make_shared<Tables::Buildings>(), "getBuildingsData"},
        {std::make_shared<Tables::Constants>(), "getConstantsData"},
        {std::make_shared<Tables::ContestInfo>(), "getContestData"},
        {std::make_shared<Tables::MultiPrices>(), "getMultiPricesData"},
        {std::make_shared<Tables::QuestTemplates>(), "getQuestsData"},
        {std::make_shared<Tables::Resources>(), "getResourcesData"},
        {std::make_shared<Tables::Workers>(), "getCellsData"},
    };
    for (const auto& [catalog, label] : catalogs)
        Expect(CALL(catalog->Update(server.requester)), label, "null", kThrice);
}

TEST_F(AllManagers, BindingsCarryNewsBetweenManagers) {
    const auto bindings = Bind();
    LoadRegion();
    // The bindings pass the signed-in user on to the region, which lists her among its players.
    SignIn();
    EXPECT_EQ(region->Players().Values().at(0).nickname, "Ann");

    // The region id inside the settled chunk has to reach the login record, though Settle is
    // called on another manager.
    server.Answer("settleRegion", R"({"chunk":{"chunkId":3,"regionId":2}})");
    Await(regions->Settle(2));
    EXPECT_EQ(login->Login().Current().RegionId, 2);

    std::vector<int> changes;
    region->EnergyChanged().Subscribe([&](int change) { changes.push_back(change); });
    // Building 42 was loaded with energy 30. The answer's 2.5 counts as 2, so the first change is
    // 2 - 30 = -28. The restore is then measured from the new value: 10000 - 2 = 9998. The count
    // of 12 becomes the result of Craft.
    server.Answer("craft", R"({"energy":2.5,"count":12})");
    server.Answer("restoreBuildingEnergyByAd", "{}");
    EXPECT_EQ(Await(craft->Craft(42, 20, 1)), 12);
    EXPECT_TRUE(Await(craft->RestoreEnergy(42)));
    EXPECT_THAT(changes, ElementsAre(2 - 30, 10000 - 2));

    server.TakeSent();
    server.Answer("verifyReceipt", R"({"verified":true})");
    server.Answer("contestShipOrder");
    Await(market->VerifyReceipt("sku", "r", 8));
    Await(orders->Ship({.Contest = true}));
    // Each read comes straight after its own action: a verified receipt reads the pocket, a
    // shipped contest order reads the score. ElementsAre also rules out further requests.
    EXPECT_THAT(server.TakeLabels(),
                ElementsAre("verifyReceipt", "getBuildingsFromPocket", "contestShipOrder", "contestGetScore"));
}

TEST_F(AllManagers, BindingsReadAgainWhatAnUnansweredActionMayHaveChanged) {
    const auto bindings = Bind();
    // The follow-up reads get answers, so that they are not repeated and appear once in the lists
    // below.
    for (const char* label : {"getBuildingsFromPocket", "getUserInfo", "getWarehouse", "getBuildingById"})
        server.Answer(label, "{}");
    // Takes an operation that has already been started, waits until it comes back false or zero,
    // gives the follow-ups five steps to go out, and empties the log for the next case.
    const auto labelsAfter = [&](auto action) {
        EXPECT_FALSE(Await(action));
        Step(5);
        return server.TakeLabels();
    };

    // What is read again depends on the action: this purchase may have touched the pocket, the
    // user's data and the warehouse, while an instant one reads just the warehouse.
    EXPECT_THAT(labelsAfter(market->InternalPurchase(std::make_shared<GoldGood>(MarketManager::Good{}))),
                ElementsAre("purchaseItem", "getBuildingsFromPocket", "getUserInfo", "getWarehouse"));
    EXPECT_THAT(labelsAfter(offers->Purchase({})),
                ElementsAre("purchaseOffer", "getBuildingsFromPocket", "getUserInfo", "getWarehouse"));
    EXPECT_THAT(labelsAfter(instant->InstantPurchase(3, 1)), ElementsAre("instantPurchase", "getWarehouse"));
    EXPECT_THAT(labelsAfter(craft->Craft(1, 2, 3)),
                ElementsAre("craft", "getWarehouse", "getUserInfo", "getBuildingById"));
    // An answer that cannot be read tells no more than none.
    server.Answer("craft", R"({"energy":90,"count":"five"})");
    EXPECT_THAT(labelsAfter(craft->Craft(1, 2, 3)),
                ElementsAre("craft", "getWarehouse", "getUserInfo", "getBuildingById"));
    // A refusal is a definite answer, so there is nothing in doubt and no read follows.
    server.Refuse("instantPurchase");
    EXPECT_THAT(labelsAfter(instant->InstantPurchase(3, 1)), ElementsAre("instantPurchase"));
    // One whose link went before it did was not made, and is not told as possibly bought.
    server.Refuse("instantPurchase", Error::ClientNotSentCode);
    EXPECT_EQ(Await(instant->TryInstantPurchase({{3, 1.f}})), ResourcesMarketManager::Outcome::Refused);
    Step(5);
    EXPECT_THAT(server.TakeLabels(), ElementsAre("instantPurchase"));
}

TEST_F(AllManagers, EverythingCanBeDisposedAndDroppedInMidRequest) {
    auto bindings = Bind();
    LoadRegion();
    // Leaves operations open in three places; none of their actions has an answer prepared.
    const auto clearing = region->ClearBuildPoint({2, 1}, {0, 0});
    const auto reload = orders->Update();
    const auto purchase = offers->Purchase({});
    const std::weak_ptr<RegionManager> watched = region;

    server.requester->Dispose();
    // Dispose has to bear a second call. The vector holds extra references, but as a temporary it
    // dies with the loop and cannot keep the region alive for the check at the end.
    for (const auto& service : std::vector<std::shared_ptr<IDisposable>>{region, orders, offers, warehouse, bindings}) {
        service->Dispose();
        service->Dispose();
    }
    // A push after disposal must change nothing. The warehouse is disposed but not released, so
    // that its contents can still be looked at.
    server.Push("noticeWarehouseChanged", R"({"items":[{"itemId":1}]})");
    EXPECT_TRUE(warehouse->Items().Collection().empty());
    bindings.reset();
    region.reset();
    orders.reset();
    offers.reset();
    // Gives the tasks that were cut off a few steps to run to their ends.
    Step(3);
    EXPECT_TRUE(reload.IsDone());
    EXPECT_FALSE(clearing.Result() || purchase.Result());
    // The test has given up its own references, so an expired pointer shows that neither the
    // bindings nor an unfinished task still holds the region.
    EXPECT_TRUE(watched.expired());

    // This one is still waiting when the run ends.
    region = server.Make<RegionManager>();
    // Detached, so no task object is kept and teardown has to cope with the open request.
    region->Update().Detach();
}

} // namespace
