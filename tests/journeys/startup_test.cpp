/*
 * Plays whole starts of the game against a local server: signing in, version checks, outages,
 * unclaimed rewards, ads and interrupted purchases. Launch begins the game anew while the test's
 * server and log carry on, so a test can compare what the player held before and after. The
 * fixture reads the player through LoginManager and searches the log for secrets and the report
 * file for events. It can also leave the server unserved between frames, which imitates one that
 * hangs rather than one that is gone.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <set>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/storage/prefs_data.h"
#include "services/ads/ad_display.h"
#include "services/purchases/external_purchaser.h"
#include "state/account/login_manager.h"
#include "state/account/pin_request_manager.h"
#include "state/rewards/rewards_manager.h"
#include "support/journey_test.h"

namespace {

/// Another program's socket on a loopback port, if the port is to be had: the system hands any free port to an
/// outgoing connection, which holds it for as long as it lasts.
class OtherProgramsSocket {
public:
    // Binds without listening or connecting, which is enough to occupy the port for as long as the
    // object lives.
    explicit OtherProgramsSocket(uint16_t port) : _handle(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // If the port is taken, bind returns an error and throws nothing, so the object then
        // merely holds an unbound socket and the test goes on.
        bind(_handle, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    // A copy would close the same descriptor twice, and the second close could hit a descriptor
    // reused by something else. Declaring this also rules out moves.
    OtherProgramsSocket(const OtherProgramsSocket&) = delete;
    ~OtherProgramsSocket() { close(_handle); }

private:
    int _handle;
};

class JourneyStartup : public JourneyTest {
public:
    const LoginData& Player() const { return Service<LoginManager>()->Login().Current(); }
    const Wallet& Money() const { return Service<LoginManager>()->Wallet().Current(); }

    // The secret has to be non-empty, or the search would prove nothing. ASSERT_FALSE leaves only
    // this helper, so the calling test carries on after such a failure.
    void ExpectNotLogged(const std::string& secret) {
        ASSERT_FALSE(secret.empty());
        EXPECT_EQ(log.Count(secret), 0) << secret;
    }

    // Needs a signed-in player: a missing token becomes an empty string, which ExpectNotLogged
    // reports as a failure instead of passing over it.
    void ExpectNoCredentialsLogged() {
        ExpectNotLogged(engine::Device::UniqueIdentifier());
        ExpectNotLogged(Service<LoginManager>()->Token().Current().Token.value_or(""));
    }

    /// The reports of these events on this phone, in the order they were sent, with the session number if they have
    /// one.
    std::vector<std::string> Reported(const std::set<std::string, std::less<>>& names) const {
        // Reads one JSON object per line and skips blank ones, such as the piece left after a
        // final newline. File order is kept, so callers can compare sequences and not just sets.
        std::vector<std::string> reported;
        const std::string text = engine::ReadFile(folder.Path() / "phone" / "services" / "event-reports.jsonl");
        for (const auto& line : engine::Split(text, '\n')) {
            if (line.empty()) continue;
            const Json report = Json::Parse(line);
            const std::string& name = report["event"].AsString();
            if (!names.contains(name)) continue;
            const Json& session = report["parameters"]["sessionNumber"];
            // A report with session 0 becomes "loadingStart 0", while one without the parameter
            // stays a bare "connectionLost".
            reported.push_back(session.IsNull() ? name : Format("{0} {1}", name, session.Dump()));
        }
        return reported;
    }

    /// The server keeps its connections but answers nothing.
    bool serverHangs = false;

private:
    // Frames go on running while serverHangs is set, so the client's own timeouts still elapse;
    // only the base class's work before each frame is left out.
    void BeforeFrame() override {
        if (!serverHangs) JourneyTest::BeforeFrame();
    }
};

TEST_F(JourneyStartup, AGuestSettlesAndIsLetStraightInTheNextTime) {
    Launch();
    WaitFor("ui_play_as_guest");
    Look("startup-welcome");
    SignInAsGuest();
    WaitForRegion();
    const int userId = Player().UserId;
    ExpectNoCredentialsLogged();

    // No sign-in step follows this launch: reaching the region with the same user id shows that
    // the phone remembered the guest.
    Launch();
    WaitFor("ui_poster_skip");
    Screenshot("startup-poster");
    WaitForRegion();
    EXPECT_EQ(Player().UserId, userId);
    EXPECT_EQ(PrefsData<int>("SessionNumber", 0).Value(), 2);
    ExpectNoCredentialsLogged();
}

TEST_F(JourneyStartup, AMailedPinLetsTheOwnerInAndNothingElseDoes) {
    constexpr const char* kAddress = "ann@example.invalid";
    Launch("old phone");
    SignInAsGuest();
    const int userId = Player().UserId;
    // Both calls yield an optional error, so an empty result means success. The address has to be
    // bound here before the new phone can sign in with it.
    ASSERT_FALSE(Await(Service<PinRequestManager>()->Call(kAddress, PinRequestManager::PinType::Bind)));
    ASSERT_FALSE(Await(Service<LoginManager>()->BindEmail(kAddress, MailedPin(kAddress))));
    ExpectNotLogged(MailedPin(kAddress));

    Launch("new phone");
    Tap("ui_sign_in_by_email");
    Look("startup-mail");
    Type("ui_email_placeholder", "nobody@example.invalid");
    Tap("ui_get_pin");
    WaitFor("No town is linked to that address.");
    Tap("ui_ok");

    Type("ui_email_placeholder", kAddress);
    Tap("ui_get_pin");
    Type("ui_pin_placeholder", "123456789");
    Look("startup-pin");
    Tap("LoginWindow/ui_sign_in");
    WaitFor("That code is not right.");
    Look("startup-wrong-pin");
    Tap("ui_ok");

    // No new code is requested after the wrong one, so the mailed PIN has to survive a failed
    // attempt.
    Type("ui_pin_placeholder", MailedPin(kAddress));
    Tap("LoginWindow/ui_sign_in");
    WaitForRegion();
    EXPECT_EQ(Player().UserId, userId);
    ExpectNotLogged(MailedPin(kAddress));
    ExpectNoCredentialsLogged();
}

TEST_F(JourneyStartup, ARequestThatTimesOutIsExplained) {
    Launch();
    Tap("ui_sign_in_by_email");
    Type("ui_email_placeholder", "ann@example.invalid");
    // Set only now, because the launch before it still needs the server's answers.
    serverHangs = true;
    Tap("ui_get_pin");
    WaitFor("The server did not answer. Please try again.");
    Look("startup-timeout");
}

TEST_F(JourneyStartup, ANewerMinorVersionIsOfferedAndANewerMajorOneDemanded) {
    server->SetProtocolVersion("1.4");
    Launch();
    WaitFor("UpdateAvailableWindow");
    Look("startup-update-available");
    EXPECT_TRUE(Reads("1.4"));
    Tap("ui_update_later");
    WaitFor("ui_play_as_guest");

    // A version that cannot be parsed is logged once and otherwise ignored: the player gets to the
    // sign-in screen as if no update existed.
    server->SetProtocolVersion("soon");
    Launch();
    WaitFor("ui_play_as_guest");
    EXPECT_EQ(log.Count("Cannot read the server's version"), 1);

    server->SetProtocolVersion("2.0");
    Launch();
    WaitFor("UpdateRequiredWindow");
    Look("startup-update-required");
    // The handler is never removed and may outlive this test's body, so it shares ownership of the
    // string instead of referring to a local.
    const auto opened = std::make_shared<std::string>();
    engine::Device::UrlOpened().Add([opened](std::string_view url) { *opened = url; });
    Tap("ui_update_now");
    EXPECT_THAT(*opened, testing::HasSubstr(engine::Application::Identifier()));
    EXPECT_FALSE(Shows("ui_play_as_guest"));
}

TEST_F(JourneyStartup, WithTheServerDownThePlayerRestartsUntilItIsBack) {
    log.Allow("ConnectFailed");
    StopServer();
    Launch();
    WaitFor("LostConnectionWindow");
    Look("startup-lost-connection");
    Tap("ui_restart");
    // Without this wait, the next WaitFor could be satisfied by the window that is still closing,
    // and a second failed attempt would go unproved.
    WaitUntilGone("LostConnectionWindow");
    WaitFor("LostConnectionWindow");

    StartServer();
    Tap("ui_restart");
    SignInAsGuest();
    WaitForRegion();
    // The launch and both taps on restart count as sessions, the failed ones included: 1 + 2 = 3.
    EXPECT_EQ(PrefsData<int>("SessionNumber", 0).Value(), 3);
}

TEST_F(JourneyStartup, LoadingFinishesOnlyOnceTheServerAnswersAndEachEventCarriesItsSession) {
    log.Allow("ConnectFailed");
    StopServer();
    Launch();
    WaitFor("LostConnectionWindow");
    StartServer();
    Tap("ui_restart");
    SignInAsGuest();
    WaitForRegion();

    // Session 0 starts loading but has no loadingFinish, since the server was down. The restart is
    // session 1, and only it finishes.
    EXPECT_THAT(Reported({"loadingStart", "loadingFinish", "connectionLost", "startLobby", "startLoadingWorld",
                          "finishLoadingWorld"}),
                testing::ElementsAre("loadingStart 0", "connectionLost", "loadingStart 1", "loadingFinish 1",
                                     "startLobby", "startLoadingWorld", "finishLoadingWorld"));
}

TEST_F(JourneyStartup, AShortOutageHealsUnseenAndALongOneRestartsIntoTheSameTown) {
    log.Allow("ConnectFailed");
    StartTown();
    const int userId = Player().UserId;
    const float gold = Money().gold;
    StopServer();
    Run(2);
    StartServer();
    // Neither window may appear: the first would mean the client gave up, the second that it
    // started over.
    EXPECT_FALSE(RunUntil([&] { return Shows("LostConnectionWindow") || Shows("PostersWindow"); }, 4));
    // A quiet screen does not prove a working link, so a payment has to make the round trip
    // through the server.
    Service<LoginManager>()->AddMoney(7, CurrencyType::gold);
    WaitUntil("the new session pays out", [&] { return Money().gold == gold + 7; });

    StopServer();
    WaitFor("LostConnectionWindow");
    StartServer();
    Tap("ui_restart");
    WaitForRegion();
    EXPECT_EQ(Player().UserId, userId);
    EXPECT_EQ(Money().gold, gold + 7);
}

TEST_F(JourneyStartup, AServerStartedAgainHasItsPortThoughAnotherProgramWantedIt) {
    StartTown();
    const int userId = Player().UserId;
    const float gold = Money().gold;
    const Moment kept = Keep();
    // Read while the server still runs, since the port is needed after it has stopped.
    const uint16_t port = server->Port();

    // A kill, and while the server is down another program asks for its port, as an outgoing connection may.
    Kill();
    StopServer();
    // A named local, so the socket stays open until the test ends and competes for the port during
    // the whole relaunch.
    const OtherProgramsSocket other(port);
    LaunchFrom(kept);
    WaitForRegion();
    EXPECT_EQ(Player().UserId, userId);
    EXPECT_EQ(Money().gold, gold);
}

TEST_F(JourneyStartup, RewardsWaitUntilThePlayerTakesThem) {
    StartTown();
    const float gold = Money().gold;
    Await(Service<RewardsManager>()->AddWipeReward());
    WaitFor("WipeRewardWindow");

    // Neither quitting nor a restart from the lobby, which signs out, counts as taking one.
    wallClock.Shift(21 * 3600);
    Launch();
    WaitFor("WipeRewardWindow");
    // Loading the Init scene signs the guest out, hence the sign-in that follows; the unclaimed
    // reward must still be there afterwards.
    Service<ISceneLoader>()->Load(SceneType::Init);
    SignInAsGuest();
    WaitFor("WipeRewardWindow");
    Look("startup-wipe");
    EXPECT_EQ(Money().gold, gold);

    Tap("WipeRewardWindow/ui_reward_collect");
    WaitFor("GiftRewardWindow");
    Look("startup-gift");
    EXPECT_EQ(Money().gold, gold + 2000);
    Tap("GiftRewardWindow/ui_reward_collect");
    WaitForRegion();
    // The two rewards are paid one by one as each is collected: 2000 for the wipe, then 250 for
    // the gift, 2250 in all.
    EXPECT_EQ(Money().gold, gold + 2250);
    EXPECT_TRUE(Service<RewardsManager>()->Rewards().Values().empty());
}

TEST_F(JourneyStartup, OnlyAVideoWatchedToItsEndIsCredited) {
    StartTown();
    const auto show = [&] { return Service<AdDisplay>()->Show(AdSource::CompetitionsWindow, AdReward::ExposedOnly); };
    // Kept pending instead of awaited at once, because the video has to be on screen before it can
    // be closed.
    const auto cutShort = show();
    Look("startup-ad");
    Tap("TestVideo/Close");
    EXPECT_FALSE(Await(cutShort));
    EXPECT_EQ(log.TakeErrors("OnRewardedVideoShowFailed"), 1);
    EXPECT_EQ(Money().exposedAd, 0);

    WaitUntil("the next video loads", [&] { return Service<AdDisplay>()->Ready().Current(); });
    // Nothing closes this video, so it plays to its end and exposedAd goes from 0 to 1.
    EXPECT_TRUE(Await(show()));
    EXPECT_EQ(Money().exposedAd, 1);
}

TEST_F(JourneyStartup, AnInterruptedPurchaseIsCreditedOnceAtTheNextStart) {
    StartTown();
    float gems = Money().diamond;
    // First the receipt is lost on its way to the server, then only the server's answer is.
    for (const bool receiptArrives : {false, true}) {
        // Detached because the purchase cannot complete while the server hangs, and waiting for it
        // here would block the steps below.
        Service<IAP::ExternalPurchaser>()->Purchase("gems_small").Detach();
        Look("startup-purchase");
        // Set after the purchase has opened but before it is confirmed, so that the buying goes
        // through while the server's confirmation does not.
        serverHangs = true;
        Tap("standin_buy");
        EXPECT_EQ(Money().diamond, gems);
        // Lets the server take in the receipt by hand while the client's frames stand still. In
        // the first round this is skipped, and the receipt is lost when the server stops.
        if (receiptArrives) server->Poll();
        StopServer();
        StartServer();
        serverHangs = false;

        // Each round is worth 80 once. In the second the server has already seen the receipt, so a
        // repeat that was credited again would show up as 160.
        gems += 80;
        Launch();
        WaitForRegion();
        EXPECT_EQ(Money().diamond, gems);
    }
    EXPECT_EQ(log.Count("Complete pending purchase"), 2);

    // A further start finds nothing pending: the log count stays at 2, one per round, and the gems
    // do not change.
    Launch();
    WaitForRegion();
    EXPECT_EQ(Money().diamond, gems);
    EXPECT_EQ(log.Count("Complete pending purchase"), 2);
}

} // namespace
