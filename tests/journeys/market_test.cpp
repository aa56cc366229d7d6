#include "game_ui/market/market_window.h"
#include "state/building/pocket_manager.h"
#include "state/market/market_manager.h"
#include "state/market/offers_manager.h"
#include "state/region/region_manager.h"
#include "support/town_test.h"
#include "windows/framework/dialogs/waiting_window.h"
#include "windows/framework/windows_manager.h"

namespace {

using enum CurrencyType;

class JourneyMarket : public TownTest {
public:
    /// Waits for the purchase and the new price list after it.
    void Settle() {
        Run(1);
        WaitUntilGone("WaitingWindow");
        Run(1);
    }

    std::vector<std::string> BuildingsOnSale() const {
        std::vector<std::string> codes;
        for (const MarketGoodPtr& good : Service<MarketManager>()->Goods().Values()) {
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
    EXPECT_EQ(Money(diamond), gems);

    // Taken behind the window's back, so that its tile still offers what the server now refuses.
    const auto gift =
        Service<MarketManager>()->Goods().Find([](const auto& good) { return good->Name == "gems_free"; });
    ASSERT_TRUE(Await(Service<MarketManager>()->InternalPurchase(gift->Current())));
    Tap("gems_free/Buy");
    Settle();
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
        replies.clear();
        Tap("TestVideo/Close");
        Settle();
        const auto answered = [&](std::string_view label) { return std::ranges::count(replies, label) > 0; };
        EXPECT_FALSE(answered("purchaseItem")) << good;
        EXPECT_EQ(answered("getBuildingsFromPocket"), building) << good;
    }
    server->SetInterference(nullptr);
}

TEST_F(JourneyMarket, StoresRenewWhileTheWindowIsOpen) {
    Tap("diamond");
    Tap("gems_free/Buy");
    WaitFor("gems_free/ui_market_sold_out");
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
            message.FindIgnoringCase("data")->FindIgnoringCase("goods")->Append(Json::MakeObject({{"name", "odd"}}));
        }
        send(message.Dump());
    });
    wallClock.Shift(4 * 3600);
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
    WaitFor("TransmutationOfferDisplay");
    Look("offer-transmutation");
    const float before = Money(diamond);
    Tap("ui_offer_buy");
    WaitUntilGone("OfferWindow");
    EXPECT_EQ(Money(diamond), before + 25);
}

TEST_F(JourneyMarket, AnAmountBeyondWhatAnIntegerHoldsReadsShortOnTheHudAndInAnOffer) {
    // Every answer on its way says the wallet holds 10^30 gold, and every offer gives as much.
    server->SetInterference([](std::string text, standins::LocalServer::Send send) {
        Json message = Json::Parse(text);
        if (Json* data = message.FindIgnoringCase("data"); data && data->IsObject()) {
            if (Json* wallet = data->FindIgnoringCase("wallet")) wallet->Set("gold", 1e30);
            if (message["action"].AsString() != "getOffers") return send(message.Dump());
            for (Json& offer : data->FindIgnoringCase("offers")->Items()) {
                for (Json& reward : offer.FindIgnoringCase("reward")->Items())
                    if (reward["resourcesType"].AsString() == "gold") reward.Set("resourcesValue", 1e30);
            }
        }
        send(message.Dump());
    });
    Launch();
    WaitForRegion();
    Run(3);
    Tap("Offer");
    Look("offer-beyond-an-integer");
    const std::string screen = ScreenText();
    EXPECT_EQ(screen.find("9223372036854775807"), screen.npos) << screen;
    // The HUD's counter and the offer's tile.
    EXPECT_EQ(FindAll("1.00AF").size(), 2u) << screen;
    server->SetInterference(nullptr);
}

} // namespace
