#include "foundation/scenes/scene_loader.h"
#include "game_ui/dragons/dragons_reward_window.h"
#include "minigame/model/game.h"
#include "state/account/login_manager.h"
#include "state/account/pin_request_manager.h"
#include "support/emberfold_test.h"

namespace {

using Emberfold::Game;

/// The gems that Emberfold's castles earn in the town, on one phone, whoever plays and whenever the server hears.
class JourneyPrize : public EmberfoldTest {
protected:
    float Gems() const { return Service<LoginManager>()->Wallet().Current().diamond; }
    int UserId() const { return Service<LoginManager>()->Login().Current().UserId; }

    /// The castles that the server has counted for the player and no prize has paid for.
    int64_t Waiting(int userId) const { return ServerRecord("player", userId)["dragons"]["unclaimedLevels"].AsInt64(); }
    void WaitForWaiting(int userId, int castles) {
        WaitUntil(Format("the server holds {0} castles for the prize", castles),
                  [&] { return Waiting(userId) == castles; });
    }

    /// Whether the first tap on Emberfold's button opens the prize's window; otherwise it leads into Emberfold.
    bool FirstTapOffersThePrize() {
        Tap("ui_hud_emberfold");
        WaitUntil("the tap leads somewhere", [&] {
            return Shows("DragonsRewardWindow") || SceneLoader::Current().Current() == SceneType::Emberfold;
        });
        return Shows("DragonsRewardWindow");
    }

    /// Collects the prize whose window is open, and tells how many gems it paid.
    float Collected() {
        const float before = Gems();
        CollectPrize();
        WaitUntil("the wallet is read again", [&] { return Gems() != before; }, 10);
        return Gems() - before;
    }

    /// A mail account, made on a device of its own.
    void MakeMailAccount(const std::string& address) {
        StartTown("laptop");
        EXPECT_EQ(Await(Service<PinRequestManager>()->Call(address, PinRequestManager::PinType::Bind)), std::nullopt);
        EXPECT_EQ(Await(Service<LoginManager>()->BindEmail(address, MailedPin(address))), std::nullopt);
    }
};

TEST_F(JourneyPrize, EachAccountOnThePhoneIsOfferedItsOwnCastlesPrize) {
    const std::string address = "di@example.invalid";
    MakeMailAccount(address);
    StartEmberfold();
    const int guest = UserId();
    GoToCastle(4);
    LeaveEmberfold();
    WaitForWaiting(guest, 3);

    // The guest leaves without the gift, and a mail account plays on the phone.
    LogOut();
    SignInByMail(address);
    WaitForRegion();
    const int mail = UserId();
    ASSERT_FALSE(FirstTapOffersThePrize()) << "the mail account has taken no castle";
    WaitForEmberfold();
    GoToCastle(2);
    LeaveEmberfold();
    WaitForWaiting(mail, 1);
    ASSERT_FALSE(FirstTapOffersThePrize()) << "castle 2 is short of the castles that earn a prize";
    WaitForEmberfold();
    LeaveEmberfold();

    LogOut();
    SignInAsGuest();
    WaitForRegion();
    ASSERT_TRUE(FirstTapOffersThePrize()) << "the guest's castles wait on the server";
    Look("prize-guest-after-a-mail-account");
    EXPECT_EQ(Collected(), DragonsRewardWindow::kGemsAmount);
    EXPECT_EQ(Waiting(guest), 0);
    EXPECT_EQ(Waiting(mail), 1);
}

TEST_F(JourneyPrize, TheStatusReadBeforeACastleWasCountedDoesNotTurnThePrizeAway) {
    StartEmberfold();
    const int guest = UserId();
    GoToCastle(4);
    WaitForWaiting(guest, 3);
    // The town's new question about the prize is slow to be answered; the answer it held is from before the castles.
    std::vector<std::pair<std::string, standins::LocalServer::Send>> held;
    server->SetInterference([&](std::string text, standins::LocalServer::Send send) {
        if (Json::Parse(text)["action"].AsString() != "getDragonsClaimStatus") return send(std::move(text));
        held.emplace_back(std::move(text), std::move(send));
    });
    LeaveEmberfold();
    ASSERT_TRUE(FirstTapOffersThePrize()) << "before the server's answer";
    server->SetInterference(nullptr);
    for (auto& [text, send] : held) send(std::move(text));
    EXPECT_EQ(Collected(), DragonsRewardWindow::kGemsAmount);
    EXPECT_EQ(Waiting(guest), 0);
}

TEST_F(JourneyPrize, CastlesTakenOfflineAreOfferedOnceCountedAndAClaimWithoutALinkLosesNothing) {
    const auto restartWhenTheLinkIsBack = [&] {
        WaitFor("LostConnectionWindow", 90);
        StartServer();
        Tap("ui_restart");
        WaitForRegion();
    };
    log.Allow("ConnectFailed");
    StartEmberfold();
    const int guest = UserId();
    StopServer();
    GoToCastle(4);
    Game::Instance()->LoadRegion();
    restartWhenTheLinkIsBack();
    WaitForWaiting(guest, 3);
    ASSERT_TRUE(FirstTapOffersThePrize()) << "at the first tap after the castles were counted";

    StopServer();
    Tap("ui_reward_collect");
    restartWhenTheLinkIsBack();
    const float before = Gems();
    ASSERT_TRUE(FirstTapOffersThePrize()) << "the claim never reached the server";
    EXPECT_EQ(Collected(), DragonsRewardWindow::kGemsAmount);
    EXPECT_EQ(Gems() - before, DragonsRewardWindow::kGemsAmount);
    EXPECT_EQ(Waiting(guest), 0);
}

} // namespace
