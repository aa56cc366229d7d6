/*
 * Tests how the link to the server is kept up: connecting again after a loss or an unanswered
 * ping, and signing in again on a new connection or before a token runs out. FlakyConnection plays
 * the link with attempts that fail on demand, and Notices records the reasons it is given. The
 * fixture wires both into ConnectionRefresher, which tests set going with StartProcess; the
 * RefreshTokenManager tests make their own and drive the connection directly.
 */
#include "engine/platform/application.h"
#include "state/connection/connection_refresher.h"
#include "state/connection/lost_connection_notice.h"
#include "state/connection/ping_manager.h"
#include "state/connection/refresh_token_manager.h"
#include "support/managers_test.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;

/// Each attempt takes a second; the first few fail, every other one of them by throwing.
struct FlakyConnection : Object, IConnection {
    Signal<>& Connected() override { return connected; }
    Signal<>& Disconnected() override { return disconnected; }
    int MinimumPriority() const override { return gate; }
    void SetMinimumPriority(int priority) override { gate = priority; }
    void ForceDisconnect() override {}
    void DropQueued() override {}

    Task<bool> Connect(bool changeUrl) override {
        attempts.push_back(changeUrl);
        co_await Seconds(1);
        // With FailNext(2) the first attempt counts failures down to 1 and throws, the second
        // counts down to 0 and is refused by the size check below, and the third connects.
        if (failures > 0 && --failures % 2 == 1) throw std::runtime_error("A bad address");
        if (attempts.size() <= refusals) co_return false;
        // The gate is set before the signal is raised, so that a listener that signs in can lower
        // it afterwards.
        gate = kSignInPriority;
        connected();
        co_return true;
    }

    void FailNext(int count) {
        // The number of attempts is compared with refusals, so it has to start again from nothing.
        attempts.clear();
        failures = count;
        refusals = count;
    }

    Signal<> connected, disconnected;
    std::vector<bool> attempts;
    int gate = 0, failures = 0;
    size_t refusals = 0;
};

struct Notices : ILostConnectionNotice {
    void Show(std::string_view reason) override { reasons.emplace_back(reason); }
    std::vector<std::string> reasons;
};

class Upkeep : public ManagersTest {
public:
    Upkeep() {
        log.Allow("A bad address");
        keeper->Construct(server.messages, connection, notices, server.Make<PingManager>());
    }

    static void RegainFocus() {
        // Focus is lost first so that gaining it is a change.
        engine::Application::SetFocused(false);
        engine::Application::SetFocused(true);
    }

    std::shared_ptr<FlakyConnection> connection = std::make_shared<FlakyConnection>();
    std::shared_ptr<Notices> notices = std::make_shared<Notices>();
    Ref<ConnectionRefresher> keeper = SceneObject::Create("Keeper").Add<ConnectionRefresher>();
};

TEST_F(Upkeep, TriesTheNextAddressUntilOneAnswersAndGivesUpAfterNine) {
    connection->FailNext(2);
    keeper->StartProcess();
    // Focus regained while a connection is still being made must not start another attempt.
    RegainFocus();
    // Three attempts of a second each would be over after 3 seconds; being undecided at 4.5 shows
    // that there are pauses between them.
    Run(4.5);
    EXPECT_EQ(keeper->Connected(), std::nullopt);
    Run(1);
    EXPECT_EQ(keeper->Connected(), true);
    EXPECT_THAT(connection->attempts, ElementsAre(false, true, true));

    // A hundred failures outlast the limit of nine. Two disconnects in a row must lead to one
    // round of attempts and one notice.
    connection->FailNext(100);
    connection->disconnected();
    connection->disconnected();
    Run(60);
    EXPECT_EQ(connection->attempts.size(), 9u);
    EXPECT_EQ(keeper->Connected(), false);
    EXPECT_THAT(notices->reasons, ElementsAre("ConnectionRefresher failed"));
}

TEST_F(Upkeep, ReconnectsWhenAPingAfterFocusMeetsSilence) {
    keeper->StartProcess();
    Run(2);
    server.Answer("ping");
    RegainFocus();
    Step();
    Run(20, 5); // Long frames must not age the answer.
    EXPECT_EQ(connection->attempts.size(), 1u);

    server.Ignore("ping");
    RegainFocus();
    Run(2);
    // The second false means that the same address is tried again. Connecting takes one of the two
    // seconds, so the silence has to be noticed within the other.
    EXPECT_THAT(connection->attempts, ElementsAre(false, false));
    EXPECT_EQ(keeper->Connected(), true);
}

TEST_F(Upkeep, SignsInAgainOnEachConnectionAndBeforeTheTokenExpires) {
    const auto refresher = std::make_shared<RefreshTokenManager>(connection, login, notices);
    // Nobody has signed in yet, so a new connection has no token to send.
    Await(connection->Reconnect());
    EXPECT_THAT(server.TakeLabels(), IsEmpty());
    SignIn();
    EXPECT_EQ(connection->gate, 0);

    server.Answer("signInToken",
                  Format(R"({{"authToken":"next","authTokenExpires":{0}}})", wallClock.UnixMs() + 7'200'000));
    // Nothing is sent for 3474 seconds, and 12 more bring the sign-in, about 58 minutes in.
    Run(57.9 * 60, 0.25);
    EXPECT_THAT(server.TakeLabels(), IsEmpty());
    Run(12, 0.25);
    EXPECT_THAT(server.TakeLabels(), ElementsAre("signInToken", "setAdUserId"));

    server.Refuse("signInToken");
    Await(connection->Reconnect());
    Step(2);
    // The token sent now is the renewed one. As it is refused, the gate stays at 1 and a notice is
    // shown.
    EXPECT_EQ(server.TakeSent().at(0).message.data.Dump(), R"({"authToken":"next"})");
    EXPECT_EQ(connection->gate, 1);
    EXPECT_THAT(notices->reasons, ElementsAre("RefreshTokenManager failed"));
}

TEST_F(Upkeep, ASignInAgainThatALogOutEndsOpensNoWindow) {
    const auto refresher = std::make_shared<RefreshTokenManager>(connection, login, notices);
    SignIn();
    Await(connection->Reconnect());
    Step(2);
    EXPECT_THAT(server.TakeLabels(), ElementsAre("signInToken"));
    // The token is forgotten before the open sign-in is ended, so its end must bring neither a
    // repeat nor a notice.
    login->ForgetToken();
    server.requester->EndSignIn();
    Run(30);
    EXPECT_THAT(server.TakeLabels(), IsEmpty());
    EXPECT_THAT(notices->reasons, IsEmpty());
}

} // namespace
