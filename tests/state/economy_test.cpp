/*
 * Tests what the managers of the game's economy, and the products handed to the store, do with
 * answers, refusals, silence and pushes. A test makes its managers from the shared fake server,
 * prepares or withholds answers, and then checks the collections that the managers keep; signals
 * are gathered in events. Order matters within a test, since an answer stays in force until a
 * later Answer, Refuse or Ignore for the same action replaces it.
 */
#include "state/contests/contest_room_manager.h"
#include "state/craft/craft_manager.h"
#include "state/market/market_manager.h"
#include "state/market/offers_manager.h"
#include "state/products/product_update.h"
#include "state/quests/quests_manager.h"
#include "state/rewards/rewards_manager.h"
#include "state/warehouse/warehouse_manager.h"
#include "support/managers_test.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;
using Economy = ManagersTest;

TEST_F(Economy, WarehouseAmountsAreReplacedAndAnnouncedBeforehand) {
    const auto warehouse = server.Make<WarehouseManager>();
    // Turns the contents into text, so that the subscriber below keeps a copy of the state at the
    // moment of the signal.
    const auto held = [&] { return ToJson(warehouse->Items().Values()).Dump(); };
    warehouse->ItemsChanging().Subscribe([&] { events.push_back(held()); });
    server.Push("_cheatAddRandomItem", R"({"id":1,"amount":5})");
    // Item 2 is listed twice and ends at 4, not 7, since an amount replaces the one before it.
    // Item 1 falls to 0 but stays in the collection. The single event holds the contents from
    // before this push, so the earlier push of a random item was not announced.
    server.Push("noticeWarehouseChanged",
                R"({"items":[{"itemId":2,"amount":3},{"itemId":1,"amount":0},{"itemId":2,"amount":4}]})");
    EXPECT_THAT(events, ElementsAre(R"([{"itemId":1,"amount":5.0}])"));
    EXPECT_EQ(held(), R"([{"itemId":1,"amount":0.0},{"itemId":2,"amount":4.0}])");

    // A refused read leaves both items as they were. An answered one replaces the whole
    // collection, so item 1 disappears.
    server.Refuse("getWarehouse");
    Await(warehouse->Update());
    EXPECT_EQ(warehouse->Items().Collection().size(), 2u);
    server.Answer("getWarehouse", R"({"items":[{"itemId":2,"amount":9}]})");
    Await(warehouse->Update());
    EXPECT_EQ(held(), R"([{"itemId":2,"amount":9.0}])");
}

TEST_F(Economy, MarketGoodsGetTheirKindFromTheirShape) {
    using enum MarketPrice::Type;
    const auto market = server.Make<MarketManager>();
    // The goods cover the kinds and price types in turn. A missing price means Free, and
    // purchasesLeft of 0 means Locked. An unknown key in a price, such as x, is passed over, but
    // the unknown key inside the item of "odd" leaves it without a kind.
    server.Answer("getPriceList",
                  R"({"stores":[{"storeName":"daily","nextUpdate":100},{"storeName":"fixed","nextUpdate":0}],"goods":[
        {"name":"gold","store":"fixed","items":[{"type":"r","resource":"gold","count":50}],"price":[{"resource":"diamond","count":5,"x":1}]},
        {"name":"gems","items":[{"type":"r","resource":"diamond","count":9}],"price":[{"type":"external","currency":"USD","count":499}]},
        {"name":"nft1","store":"daily","items":[{"type":"n","schemeId":2,"count":1}],"details":{"list":[{"buildingId":1}]}},
        {"name":"nft2","maxPurchases":3,"purchasesLeft":0,"items":[{"type":"n","schemeId":2,"count":1}],"details":{"list":[{"buildingId":2}]}},
        {"name":"odd","items":[{"type":"r","resource":"gold","count":1,"extra":true}]}]})");
    // One good that fits no kind makes Update fail with its name, yet the four others are kept and
    // used below.
    EXPECT_EQ(FailureOf(market->Update()), R"(Cannot convert good "odd" to any type)");

    // The refreshed building 8 replaces building 1 in the free good. The locked one keeps building
    // 2.
    server.Answer("refreshPricelistByAd", R"([{"buildingId":8}])");
    Await(market->RefreshNfts());
    const auto goods = market->Goods().Values();
    std::vector<MarketPrice::Type> prices;
    for (const auto& good : goods) prices.push_back(good->Price.PriceType);
    ASSERT_THAT(prices, ElementsAre(Internal, External, Free, Locked));
    // Stops the test if a kind is wrong, because the casts below are dereferenced without a check.
    ASSERT_TRUE(goods[0].As<GoldGood>() && goods[1].As<DiamondsGood>() && goods[2].As<NftGood>() &&
                goods[3].As<NftGood>());
    EXPECT_EQ(goods[0].As<GoldGood>()->Resource.count, 50);
    EXPECT_EQ(goods[0]->Price.InternalPrice.at(0).count, 5);
    EXPECT_EQ(goods[2].As<NftGood>()->Buildings.at(0).buildingId, 8);
    EXPECT_EQ(goods[3].As<NftGood>()->Buildings.at(0).buildingId, 2);

    // The store "fixed" has a nextUpdate of 0, which counts as no timer, while "daily" runs out at
    // 100. Timers are valid at 99 but no longer at 100 itself.
    EXPECT_EQ(market->TryGetElapseTimestamp(*goods[0]), std::nullopt);
    EXPECT_EQ(market->TryGetElapseTimestamp(*goods[2]), 100);
    EXPECT_TRUE(market->ValidTimers(99) && !market->ValidTimers(100));
}

TEST_F(Economy, AUsedReceiptIsToldFromARefusedOne) {
    using enum ReceiptValidationResult;
    const auto market = server.Make<MarketManager>();
    const auto offers = server.Make<OffersManager>();
    // Puts one receipt through the market and through the offers, so that a case can be checked as
    // a pair, market first.
    const auto validate = [&] {
        return std::pair(Await(market->ValidateExternalPurchase("sku", "r")), Await(offers->PurchaseExternal({}, "r")));
    };
    // Both actions are refused with the same code, so a difference within the pair comes from how
    // each manager reads it.
    const auto refusedWith = [&](std::string_view code) {
        for (const char* label : {"purchaseItem", "purchaseOffer"}) server.Refuse(label, code);
        return validate();
    };
    EXPECT_EQ(validate(), std::pair(Failed, Failed));
    EXPECT_EQ(refusedWith("ERR_FORGED"), std::pair(Failed, Failed));
    // The market's code is understood by both managers, whereas the offers' code means a used
    // receipt to the offers only.
    EXPECT_EQ(refusedWith("ERR_MARKET_USED_RECEIPT"), std::pair(AlreadyPurchased, AlreadyPurchased));
    EXPECT_EQ(refusedWith("ERR_OFFER_USED_RECEIPT"), std::pair(Failed, AlreadyPurchased));

    // The read of the offers is answered as well, because a successful offer purchase loads them
    // again, which the last check relies on.
    for (const char* label : {"purchaseItem", "purchaseOffer", "getOffers"}) server.Answer(label, "{}");
    EXPECT_EQ(validate(), std::pair(Success, Success));
    EXPECT_TRUE(offers->Offers().Exists());
}

TEST_F(Economy, APushedOfferIsAnnouncedOnceItHasBeenReadWhole) {
    const auto offers = server.Make<OffersManager>();
    Watch(offers->Created(), "created");
    // Offer 1 has mainView 0 and is left out of the list. Offer 2 names buildings 7 and 9, of
    // which only 9 is described. In a price, "no" stands for the lack of a store name, so offer 2
    // costs 50 diamonds in the game and offer 3 is sold through the store as "sku".
    server.Answer("getOffers", R"({"buildings":[{"buildingId":9}],"offers":[{"offerId":1,"mainView":0},
        {"offerId":2,"offerTypeId":5,"mainView":1,"avatarFrame":6,"isTimeLimited":true,"expires":70,"details":{"buildings":[7,9]},
         "reward":[{"building":"mill"},{"resourcesType":"gold","resourcesValue":10}],"price":{"googlePlayName":"no","diamond":50}},
        {"offerId":3,"mainView":1,"price":{"SKU":"no","appStoreName":"no","googlePlayName":"sku"}}]})");
    for (const char* offer :
         {R"({"offerId":1,"mainView":0})", R"({"offerId":2,"mainView":1})", R"({"offerId":4,"mainView":1})"}) {
        server.Push("noticeOfferCreated", offer);
    }
    Step(2);
    // Three pushes lead to two reads, and to one announcement: offer 4 was pushed but is not in
    // the answer, so it is not announced.
    EXPECT_EQ(server.TakeSent().size(), 2u);
    EXPECT_THAT(events, ElementsAre("created"));

    ASSERT_EQ(offers->Offers().Current().size(), 2u);
    const auto& offer = offers->Offers().Current().front();
    EXPECT_TRUE(offer.TypeId == 5 && offer.Frame == 6 && offer.Temporaly && offer.Expires == 70 && !offer.External());
    // Building 7 keeps its place as an empty entry, so positions still match the ids in the offer.
    EXPECT_TRUE(offer.Buildings.at(0).IsEmpty() && offer.Buildings.at(1).buildingId == 9);
    // The reward that is a building does not appear among the resources.
    EXPECT_EQ(ToJson(offer.Resources).Dump(), R"([{"resource":"gold","count":10.0}])");
    EXPECT_EQ(ToJson(offer.InternalPrice).Dump(), R"([{"resource":"diamond","count":50.0}])");
    EXPECT_EQ(offers->TryGetExternalOffer("sku").value().Id, 3);
}

TEST_F(Economy, TheStoreIsGivenTheProductsUntilItHasAnswered) {
    const auto store = std::make_shared<IAP::StorePurchaser>();
    // Product "gems" has one id for both stores and "pack" has two different ones, which gives the
    // two shapes of storeIds looked for below.
    const auto products =
        server.Make<ProductCatalogManager>(std::make_shared<ClientProductCatalog>(FromJson<ClientProductCatalog>(
            Json::Parse(R"({"items":[{"id":"gems","googlePlayName":"gems","appStoreName":"gems"},
                                     {"id":"pack","googlePlayName":"g","appStoreName":"a"}]})"))));
    const ProductUpdate update(store, products);
    // Three updates in all, two before the store is initialized and one after it. A count of 2 in
    // the log shows that the last one no longer hands over the products.
    Await(products->Update());
    Await(products->Update());
    store->OnInitialized({});
    Await(products->Update());
    // An id that both stores share names both of them.
    EXPECT_EQ(log.Count(R"("id":"gems","type":0,"storeIds":{"gems":["GooglePlay","MacAppStore"]})"), 2);
    EXPECT_EQ(log.Count(R"("id":"pack","type":0,"storeIds":{"g":["GooglePlay"],"a":["MacAppStore"]})"), 2);
}

TEST_F(Economy, TheStoresOwnListIsLoggedWithEachProductsIdInBothStores) {
    struct ListingStore : engine::Store {
        // "gems" has an id for both stores and "pass" for one only, so the fallback to the game's
        // id is tested too.
        std::vector<engine::ProductDefinition> DefaultCatalog() const override {
            return {{"gems", engine::ProductType::Consumable, {{"gems", {"GooglePlay", "MacAppStore"}}}},
                    {"pass", engine::ProductType::Subscription, {{"g.pass", {"GooglePlay"}}}}};
        }
    };
    // Installed before the manager is made. The client catalog is empty, so what is logged can
    // come only from this store.
    engine::InstallSdk<engine::Store>(std::make_shared<ListingStore>());
    const auto products = server.Make<ProductCatalogManager>(std::make_shared<ClientProductCatalog>());
    Await(products->Update());
    // A store that gives no id of its own for a product knows it by the game's id.
    EXPECT_EQ(log.Count(R"([{"id":"gems","type":0,"MacAppStore":"gems","GooglePlay":"gems"},)"
                        R"({"id":"pass","type":2,"MacAppStore":"pass","GooglePlay":"g.pass"}])"),
              1);
}

TEST_F(Economy, EnergyRestoresGrowWithTheClockAndAreSpentOnSuccessOnly) {
    const auto craft = server.Make<CraftManager>();
    // A reference, so the checks below see later changes to the status and to the clock.
    const auto& status = craft->RestoreStatus().Current();
    // Ends the JSON object as well; the caller writes the opening brace and any fields before it.
    const auto since = [](int64_t ms) { return R"("buildingEnergyRestoreTime":)" + ToText(kStartUnixMs - ms) + "}"; };
    Watch(craft->EnergyRestored(), "restored");
    Watch(craft->RestoreLost(), "lost");
    // The time lies 1,500,000 ms back and a restore takes 600,000, so 2.5 have built up and 2 can
    // be used. The third is due after 1,800,000 ms, which is 300,000 from the start.
    server.Answer("getBuildingsRestoreStatus", R"({"price":600000,"max":3,)" + since(1'500'000));

    // The first try meets silence and the second a refusal; neither may use up a restore. Between
    // them they raise "lost" only once.
    EXPECT_FALSE(Await(craft->RestoreEnergy(8)));
    server.Refuse("restoreBuildingEnergyByAd");
    EXPECT_FALSE(Await(craft->RestoreEnergy(8)));
    EXPECT_EQ(status.Current(), 2);
    EXPECT_EQ(status.NextUpTime(), kStartUnixMs + 300'000);

    // A negative argument puts the time 900,000 ms into the future, so the count is 0 and must not
    // fall below it.
    server.Answer("restoreBuildingEnergyByAd", "{" + since(-900'000));
    EXPECT_TRUE(Await(craft->RestoreEnergy(8)));
    EXPECT_EQ(status.Current(), 0);
    // The step is in seconds: 100,000,000 ms less 900,000 would be 165 restores, and max holds
    // them at 3.
    wallClock.Shift(100'000);
    EXPECT_EQ(status.Current(), 3);
    EXPECT_THAT(events, ElementsAre("lost", "restored"));
}

TEST_F(Economy, QuestsFollowPushesAndLeaveWhenDoneOrExpired) {
    const auto quests = server.Make<QuestsManager>();
    const auto active = [&] { return quests->Active().Values(); };
    // Quest 2 expired at time 5, long before the test's clock, so two of the three are active.
    server.Push("noticeQuestsNew", R"({"quests":[{"recId":1,"questType":2},{"recId":2,"expires":5},{"recId":3}]})");
    server.Push(
        "noticeQuestProgress",
        R"({"quests":[{"recId":3,"details":{"reqs":[{"type":9,"currency":"Diamond","counter":[null,10,4]}]}}]})");
    // Quest 1 came without requirements and counts as ready. For quest 3 the counter holds the
    // goal of 10 and then the 4 reached, so its progress is 0.4, and Diamond is resource 2.
    ASSERT_EQ(active().size(), 2u);
    EXPECT_TRUE(active()[0].questType == QuestTemplateType::daily && active()[0].details.Req().Ready());
    const auto requirement = active()[1].details.Req();
    EXPECT_TRUE(requirement.ResourceId() == 2 && !requirement.Ready());
    EXPECT_FLOAT_EQ(requirement.NormalizedProgress(), 0.4f);

    server.Refuse("changeQuest");
    server.Answer("completeQuest");
    // A refused change leaves the quest where it is; a confirmed completion takes it out without a
    // new read.
    EXPECT_FALSE(Await(quests->Change(active()[1])));
    EXPECT_TRUE(Await(quests->Complete(active()[0])));
    ASSERT_EQ(active().size(), 1u);
    // Silence leaves it open whether the quest was completed. The result is false, but the list is
    // read again, and as that comes back empty the quest goes.
    server.Ignore("completeQuest");
    server.Answer("getActiveQuests", "[]");
    EXPECT_FALSE(Await(quests->Complete(active()[0])));
    EXPECT_THAT(active(), IsEmpty());
}

TEST_F(Economy, ARewardLeavesWhenCollectedOrNoLongerListed) {
    using Prize = Common::Windows::Lootbox::Reward;
    const auto rewards = server.Make<RewardsManager>();
    server.Push("noticeContestRewardCreated", R"({"rewardId":1,"rewardType":1,"data":{"roomId":4,"place":2,"reward":[
        {"resource":"gold","count":10},{"resource":"hiddenAd","count":3},{"resource":"diamond","count":2.5}]}})");
    // The conversion leaves out hiddenAd and gives gold the id 0 and diamond the id 3, the
    // numbering of prizes and not of resources.
    EXPECT_THAT(rewards->Rewards().Values().at(0).data.Convert(), ElementsAre(Prize{0, 10}, Prize{3, 2.5}));

    server.Refuse("getRewards");
    EXPECT_FALSE(Await(rewards->Update()));
    // After the refusal the list is read again: reward 1 is no longer in it, and reward 2 takes
    // its place.
    server.Refuse("collectReward");
    server.Answer("getRewards", R"([{"rewardId":2,"rewardType":3}])");
    Await(rewards->Collect(1));
    EXPECT_EQ(rewards->Rewards().Values().at(0).rewardType, RewardsManager::RewardType::Gift);
    // The prepared list still names reward 2, so the empty collection comes from removing it after
    // the answer.
    server.Answer("collectReward");
    Await(rewards->Collect(2));
    EXPECT_THAT(rewards->Rewards().Collection(), IsEmpty());
}

TEST_F(Economy, AnUnansweredTicketCountsOnlyWithARunningRoom) {
    const auto contest = server.Make<ContestRoomManager>();
    server.Answer("contestGetSchedule", R"({"startDate":1000,"finishDate":5000,"isActive":true})");
    server.Answer("contestGetScore", R"({"points":12})");
    // The ticket purchase itself has no answer here, so Enter has to judge by the room it reads
    // afterwards.
    const auto enteredWith = [&](int roomId, int64_t finish) {
        server.Answer("contestGetRoom",
                      Format(R"({{"roomId":{0},"finish":{1},"members":[{{"place":2,"person":{{"avatar":3}}}}]}})",
                             roomId, finish));
        return Await(contest->Enter(0));
    };
    const int64_t tomorrow = kStartUnixMs + 86'400'000;
    // Room 0 means no room, and a room that finishes at the starting time is already over. Only a
    // real room that still runs counts as entered.
    EXPECT_FALSE(enteredWith(0, tomorrow));
    EXPECT_FALSE(enteredWith(4, kStartUnixMs));
    EXPECT_TRUE(enteredWith(4, tomorrow));
    EXPECT_EQ(contest->Members().Current().at(0).person.avatar, 3);
    EXPECT_EQ(contest->Points().Current(), 12);
    const auto schedule = contest->CurrentSchedule().Current();
    // The finish of 5000 is still active, and at 4000 there are 1000 left. No waiting time is
    // given even at 0, before the start, as the answer says isActive.
    EXPECT_TRUE(schedule.IsActive(5000) && schedule.GetActiveTime(4000) == 1000 && !schedule.GetWaitingTime(0));

    // A refusal outweighs the room: room 4 still runs until tomorrow, yet Enter fails.
    server.Refuse("contestBuyTicket");
    EXPECT_FALSE(Await(contest->Enter(0)));
    server.Answer("contestBuyTicket", R"({"roomId":5})");
    EXPECT_TRUE(Await(contest->Enter(0)));
    server.Push("noticeContestRoomJoined", R"({"roomId":5,"created":1000,"finish":3000})");
    // The duration is the share that is left, not the share that has passed: (3000 - 1500) / (3000
    // - 1000) = 0.75.
    EXPECT_EQ(contest->CurrentRoom().Current().GetNormalizedDuration(1500), 0.75f);
}

} // namespace
