#include "foundation/scenes/scene_loader.h"
#include "minigame/model/money/currency.h"
#include "state/account/login_manager.h"
#include "state/account/pin_request_manager.h"
#include "state/market/resources_market_manager.h"
#include "state/warehouse/warehouse_manager.h"
#include "support/emberfold_test.h"

namespace {

constexpr int kWood = 11;
constexpr const char* kAddress = "mo@example.invalid";

/// What one sign-in asked for, and what becomes of it once another has begun on the same device.
class JourneySignInRequests : public EmberfoldTest {
protected:
    JourneySignInRequests() {
        log.Allow("ConnectFailed");
        log.Allow("No response on id");
        log.Allow("WebSocket");
    }

    static float Gems() { return GameRoot::Instance().Get<LoginManager>()->Wallet().Current().diamond; }
    static float Wood() {
        const auto item = GameRoot::Instance().Get<WarehouseManager>()->Items().Find(
            [](const auto& held) { return held.itemId == kWood; });
        return item ? item->Current().amount : 0;
    }
    static bool AtSignIn() { return SceneLoader::Current().Current() == SceneType::Login; }
};

TEST_F(JourneySignInRequests, APurchaseLeftUnsentAtALogOutIsNotMadeForTheNextAccount) {
    // The mail account is a town of its own, made on another device.
    StartTown("laptop");
    EXPECT_EQ(Await(Service<PinRequestManager>()->Call(kAddress, PinRequestManager::PinType::Bind)), std::nullopt);
    EXPECT_EQ(Await(Service<LoginManager>()->BindEmail(kAddress, MailedPin(kAddress))), std::nullopt);
    const float gems = Gems(), wood = Wood();

    StartTown("phone");
    const int guest = Service<LoginManager>()->Login().Current().UserId;
    const Json guestBefore = ServerRecord("player", guest);

    StopServer();
    const auto purchase = Service<ResourcesMarketManager>()->TryInstantPurchase({ResourcePair(kWood, 10)});
    // It never left the phone, so the guest is told that it was not made.
    EXPECT_EQ(Await(purchase, 10), ResourcesMarketManager::Outcome::Refused);
    LogOut();
    // Back before the link's upkeep gives up.
    StartServer();
    WaitUntil("the sign-in screen", AtSignIn, 4);

    SignInByMail(kAddress);
    WaitForRegion();
    Run(10);
    EXPECT_EQ(Gems(), gems) << "the mail account pays for the guest's purchase";
    EXPECT_EQ(Wood(), wood) << "the mail account gets the guest's wood";
    EXPECT_FALSE(Shows("LostConnectionWindow"));
    // Nor was it made for the guest, who never reached the server with it.
    for (const char* kept : {"wallet", "warehouse"}) EXPECT_EQ(ServerRecord("player", guest)[kept], guestBefore[kept]);
}

TEST_F(JourneySignInRequests, AnUploadStillRepeatedAtALogOutOpensNoWindowOverTheNextSignIn) {
    log.Allow("setDragonsData");
    StartEmberfold();
    GoToCastle(4);
    LeaveEmberfold();
    EnterEmberfold();
    server->SetInterference([](std::string text, standins::LocalServer::Send send) {
        if (Json::Parse(text)["action"].AsString() != "setDragonsData") send(std::move(text));
    });
    BuySilverChest();
    LeaveEmberfold();

    LogOut();
    WaitUntil("the sign-in screen", AtSignIn, 4);
    server->SetInterference(nullptr);
    SignInAsGuest();
    WaitForRegion();
    EXPECT_FALSE(RunUntil([&] { return Shows("LostConnectionWindow"); }, 25))
        << "a repeat from before the log-out opens its window over the guest's new town";
}

} // namespace
