/*
 * Buys, cancels and renews market goods and offers through the town's screens and checks the
 * balances that result. Several tests hook the local server with SetInterference, which hands them
 * each answer as text before the game gets it; they edit or record it and must pass it on with
 * send. A hook touches only answers that come after it is set, so tests that alter starting data
 * set it before Launch. Hooks are cleared before the test ends, as some of them write to its local
 * variables.
 */
#include "game_ui/market/market_window.h"
#include "state/building/pocket_manager.h"
#include "state/market/market_manager.h"
#include "state/market/offers_manager.h"
#include "state/region/region_manager.h"
#include "support/town_test.h"
#include "windows/framework/dialogs/waiting_window.h"
#include "windows/framework/windows_manager.h"
#include "windows/producers/resource_promoution.h"
#include "windows/producers/resource_window.h"
#include "windows/shortage/not_enough_window.h"

namespace {

using enum CurrencyType;

class JourneyMarket : public TownTest {
public:
    /// Waits for the purchase and the new price list after it.
    void Settle() {
        // Gives the waiting window time to open; without this, the wait for it to be gone could
        // pass before the purchase began.
        Run(1);
        WaitUntilGone("WaitingWindow");
        Run(1);
    }

    std::vector<std::string> BuildingsOnSale() const {
        std::vector<std::string> codes;
        for (const MarketGoodPtr& good : Service<MarketManager>()->Goods().Values()) {
            // Goods that aren't NftGood are skipped. Each building list becomes JSON text, so two
            // price lists can be compared as plain strings.
            if (const auto sale = good.As<NftGood>()) codes.push_back(ToJson(sale->Buildings).Dump());
        }
        return codes;
    }
};

TEST_F(JourneyMarket, GoodsAreBoughtWithMoneyCurrencyAndAnAd) {
    Tap("diamond");
    Look("market-gems");
    const float gems = Money(diamond), coins = Money(gold);

    Tap("gems_free/Buy");
    Settle();
    // Each check counts from the starting balance: 2 free gems, 3 from the video and 80 bought
    // make 85, then 1000 coins cost 10 gems and leave 75.
    EXPECT_EQ(Money(diamond), gems + 2);
    EXPECT_TRUE(Shows("gems_free/ui_market_sold_out"));

    Tap("gems_video/Buy");
    WatchAd();
    EXPECT_EQ(Money(diamond), gems + 5);

    Tap("gems_small/Buy");
    Tap("standin_buy");
    Settle();
    EXPECT_EQ(Money(diamond), gems + 85);

    Tap("gold_small/Buy");
    Settle();
    EXPECT_EQ(Money(diamond), gems + 75);
    EXPECT_EQ(Money(gold), coins + 1000);

    const auto before = BuildingsOnSale();
    Tap("ui_market_reroll");
    WatchAd();
    EXPECT_NE(BuildingsOnSale(), before);

    Tap("building_gems/Buy");
    Settle();
    Look("market-buildings");
    // From 75 down to 15: the reroll and the building together took 60 gems.
    EXPECT_EQ(Money(diamond), gems + 15);
    Tap("MarketWindow/Close");
    Tap("ui_hud_buildings");
    WaitFor("Manufactory");
}

TEST_F(JourneyMarket, CancelledAndRefusedPurchasesCostNothing) {
    log.Allow("UserCancelled");
    log.Allow("OnRewardedVideoShowFailed");
    const float gems = Money(diamond), coins = Money(gold);
    Tap("ui_market");

    Tap("gems_small/Buy");
    Tap("standin_cancel");
    Settle();

    Tap("gems_video/Buy");
    Tap("TestVideo/Close");
    Settle();

    Tap("gold_large/Buy");
    WaitFor("NotEnoughGemsWindow");
    Tap("NotEnoughGemsWindow/Close");
    // One check covers the cancelled payment, the closed video and the gold that cost too much,
    // since none of them may move the balance.
    EXPECT_EQ(Money(diamond), gems);

    // Taken behind the window's back, so that its tile still offers what the server now refuses.
    const auto gift =
        Service<MarketManager>()->Goods().Find([](const auto& good) { return good->Name == "gems_free"; });
    ASSERT_TRUE(Await(Service<MarketManager>()->InternalPurchase(gift->Current())));
    Tap("gems_free/Buy");
    Settle();
    // Only the direct purchase paid its 2 gems; a refused tap that paid as well would show 4.
    EXPECT_EQ(Money(diamond), gems + 2);
    EXPECT_EQ(Money(gold), coins);
    Tap("MarketWindow/Close");
}

TEST_F(JourneyMarket, AVideoPaysBehindTheOverlayAndABuildingGoodReadsThePocketWhateverComesOfIt) {
    log.Allow("OnRewardedVideoShowFailed");
    // The server asks a video for a building as it does for the video gems, which the town has not yet watched.
    std::vector<std::string> replies;
    server->SetInterference([&](std::string text, standins::LocalServer::Send send) {
        Json message = Json::Parse(text);
        // Kept for every answer, so that the loop below can tell which requests a closed video led
        // to.
        replies.push_back(message["action"].AsString());
        if (replies.back() == "getPriceList") {
            auto& goods = message.FindIgnoringCase("data")->FindIgnoringCase("goods")->Items();
            const auto named = [&](std::string_view name) {
                return std::ranges::find_if(goods, [&](const Json& good) { return good["name"].AsString() == name; });
            };
            named("building_gems")->Set("price", (*named("gems_video"))["price"]);
        }
        send(message.Dump());
    });
    Tap("ui_market");

    for (const auto& [good, building] : {std::pair{"gems_video/Buy", false}, {"building_gems/Buy", true}}) {
        Tap(good);
        WaitFor("TestVideo");
        EXPECT_TRUE(Service<WindowsManager>()->Contains<WaitingWindow>()) << good;
        // Cleared while the video is still open, so the counts below cover only what follows its
        // closing.
        replies.clear();
        Tap("TestVideo/Close");
        Settle();
        const auto answered = [&](std::string_view label) { return std::ranges::count(replies, label) > 0; };
        EXPECT_FALSE(answered("purchaseItem")) << good;
        // Closing the video early buys nothing, yet the pocket is still read for the building good
        // and not for the gems.
        EXPECT_EQ(answered("getBuildingsFromPocket"), building) << good;
    }
    server->SetInterference(nullptr);
}

TEST_F(JourneyMarket, StoresRenewWhileTheWindowIsOpen) {
    Tap("diamond");
    Tap("gems_free/Buy");
    WaitFor("gems_free/ui_market_sold_out");
    // Four hours, or 14,400 seconds, is enough for the free gems to come back without reopening
    // the window.
    wallClock.Shift(4 * 3600);
    WaitFor("gems_free/ui_market_free");
}

TEST_F(JourneyMarket, APriceListThatCannotBeReadLeavesTheWindowBusyAndAsksNoMore) {
    log.Allow("Cannot convert good");
    Tap("diamond");
    int reads = 0;
    server->SetInterference([&](std::string text, standins::LocalServer::Send send) {
        Json message = Json::Parse(text);
        if (message["action"].AsString() == "getPriceList") {
            ++reads;
            // One good with only a name is enough to make the whole list unreadable.
            message.FindIgnoringCase("data")->FindIgnoringCase("goods")->Append(Json::MakeObject({{"name", "odd"}}));
        }
        send(message.Dump());
    });
    wallClock.Shift(4 * 3600);
    // Leaves room for a second request: a game that asked again after the failure would push reads
    // past 1.
    Run(30);
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(Service<WindowsManager>()->Get<MarketWindow>()->_updateRoot->IsActiveSelf());
    server->SetInterference(nullptr);
}

TEST_F(JourneyMarket, OffersAppearFromTheSecondRunAndAreBought) {
    EXPECT_FALSE(Shows("Offer"));
    Launch();
    WaitForRegion();
    Look("hud-offer");

    const float gems = Money(diamond);
    Tap("Offer");
    Look("offer-resources");
    Tap("ui_offer_buy");
    Tap("standin_buy");
    WaitUntilGone("OfferWindow");
    EXPECT_EQ(Money(diamond), gems + 100);
    EXPECT_FALSE(Shows("Offer"));

    RaiseTownhall();
    Tap("Offer");
    Look("offer-buildings");
    Tap("OfferWindow/Close");

    RaiseTownhall();
    // The last offer was closed unbought, and this one comes up without a tap on Offer.
    WaitFor("TransmutationOfferDisplay");
    Look("offer-transmutation");
    // Read anew, so the 25 gems are checked apart from anything the townhall raises did to the
    // balance.
    const float before = Money(diamond);
    Tap("ui_offer_buy");
    WaitUntilGone("OfferWindow");
    EXPECT_EQ(Money(diamond), before + 25);
}

TEST_F(JourneyMarket, AnAmountBeyondWhatAnIntegerHoldsReadsShortOnTheHudAndInAnOffer) {
    // Every answer on its way says the wallet holds 10^30 gold and gems, and every offer gives as much gold.
    server->SetInterference([](std::string text, standins::LocalServer::Send send) {
        Json message = Json::Parse(text);
        if (Json* data = message.FindIgnoringCase("data"); data && data->IsObject()) {
            if (Json* wallet = data->FindIgnoringCase("wallet")) wallet->Set("gold", 1e30).Set("diamond", 1e30);
            // Only offers need more editing, so every other answer leaves here, and each message
            // is sent just once.
            if (message["action"].AsString() != "getOffers") return send(message.Dump());
            for (Json& offer : data->FindIgnoringCase("offers")->Items()) {
                for (Json& reward : offer.FindIgnoringCase("reward")->Items())
                    if (reward["resourcesType"].AsString() == "gold") reward.Set("resourcesValue", 1e30);
            }
        }
        send(message.Dump());
    });
    // The relaunch makes the game load its wallet and offers through the hook.
    Launch();
    WaitForRegion();
    Run(3);
    Tap("Offer");
    Look("offer-beyond-an-integer");
    const std::string screen = ScreenText();
    // This is the largest signed 64-bit integer, about 9.2 * 10^18, which a clamped 10^30 would
    // show.
    EXPECT_EQ(screen.find("9223372036854775807"), screen.npos) << screen;
    // The HUD's two counters and the offer's tile.
    EXPECT_EQ(FindAll("1.00AF").size(), 3u) << screen;
    Tap("OfferWindow/Close");
    WaitUntilGone("OfferWindow");
    // The purse of the window that sells what is missing.
    Service<WindowsManager>()->Spawn<NotEnoughWindow>()->Init(/* wood */ 11, 10);
    WaitFor("NotEnoughWindow");
    // The window's name in the path keeps the HUD's counters, which read the same, out of the
    // count.
    EXPECT_EQ(FindAll("NotEnoughWindow/1.00AF").size(), 1u) << ScreenText();
    server->SetInterference(nullptr);
}

TEST_F(JourneyMarket, AGemOfferDearerThanAnIntegerHoldsReadsItsWholePrice) {
    constexpr int kChair = 12;
    // The catalog on its way prices a chair at a hundred million gems.
    server->SetInterference([](std::string text, standins::LocalServer::Send send) {
        Json message = Json::Parse(text);
        if (message["action"].AsString() == "getResourcesData" && message["error"].IsNull()) {
            for (Json& resource : message.FindIgnoringCase("data")->Items()) {
                if (resource["id"].AsInt64() == kChair)
                    resource.Set("price", Json::Parse(R"([{"resource":"diamond","count":1e8}])"));
            }
        }
        send(message.Dump());
    });
    Launch();
    WaitForRegion();
    const auto window = Service<WindowsManager>()->Spawn<ResourceWindow>();
    window->Init(kChair);
    // The town has producers of every good, so the offers that stand in for them are called up by hand.
    window->_promoution->Init(kChair);
    // At 100,000,000 gems a chair, ten cost 1,000,000,000, which a signed 32-bit integer holds,
    // but fifty cost 5,000,000,000, well past its limit of 2,147,483,647.
    std::vector<std::string> prices;
    for (const auto& offer : window->_promoution->_units) prices.push_back(offer->_gemsPrice->GetText());
    // Ten, fifty and a hundred chairs.
    EXPECT_THAT(prices, testing::ElementsAre("1000000000", "5000000000", "10000000000"));
    server->SetInterference(nullptr);
}

} // namespace
