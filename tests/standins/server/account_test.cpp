/*
 * Runs game clients against a local server and checks the life of an account: email PINs, tokens,
 * profiles, repeated requests, refusals, the mini-game's prizes and gifts. Each client is named by
 * its device, and joining again with the same name returns to the same account until that is
 * removed. Most checks go through the client's own managers, while SendText puts raw text on the
 * socket where the exact message matters. State lies in a database in the test's folder, so it
 * outlives a server restart and can be read directly.
 */
#include "engine/core/files.h"
#include "engine/platform/database.h"
#include "engine/platform/localization.h"
#include "engine/platform/network/http.h"
#include "foundation/config/project_config.h"
#include "standins/server/player.h"
#include "standins/server/refusal.h"
#include "standins/server/served_test.h"
#include "state/account/pin_request_manager.h"
#include "state/account/server_time_mamager.h"
#include "state/connection/event_test_manager.h"
#include "state/dragons/dragons_save_manager.h"

namespace {

using PinType = PinRequestManager::PinType;
namespace fs = std::filesystem;

class ServedAccount : public ServedTest {
public:
    std::string MailedPin(ServedClient& client, const std::string& email, PinType type) {
        EXPECT_EQ(Await(client.Make<PinRequestManager>()->Call(email, type)), std::nullopt);
        // Takes what follows the last tab in the whole mailbox, so the newest mail must come last
        // and end with its PIN. For example, "a\t111\nb\t222" gives "222".
        return engine::Split(engine::Trim(engine::ReadFile(server->MailboxPath())), '\t').back();
    }

    /// Sends the text as it stands, and gives what comes back last.
    Json SendText(ServedClient& client, const std::string& text) {
        // Null stands for "no answer yet" in the wait below.
        Json last;
        const auto listener = std::make_shared<Object>();
        client.messages->Received().Add(listener.get(), [&](const Message& message) {
            // Pushed notices can arrive between the request and its answer, and would otherwise be
            // taken for it.
            if (!message.action.starts_with("notice")) last = ToJson(message);
        });
        client.socket->Send(text, 1);
        EXPECT_TRUE(RunUntil([&] { return !last.IsNull(); }));
        return last;
    }
};

TEST_F(ServedAccount, AnEmailBringsTheTownToASecondDeviceAndNoSecretIsStored) {
    auto& phone = Join("phone-secret");
    const std::string pin = MailedPin(phone, "ann@example.org", PinType::Bind);
    EXPECT_EQ(pin.size(), 9u);
    // One wrong guess does not use up the PIN: the right one still works on the next line.
    EXPECT_EQ(Await(phone.login->BindEmail("ann@example.org", "000000000"))->code, "ERR_WRONG_PIN");
    EXPECT_EQ(Await(phone.login->BindEmail("ann@example.org", pin)), std::nullopt);
    // The mailbox holds PINs as plain text, so its owner alone may read or write it.
    EXPECT_EQ(fs::status(server->MailboxPath()).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    auto& tablet = Connect("tablet-secret");
    // Asked for with capitals and used without them: an address is matched whatever its case.
    const std::string second = MailedPin(tablet, "Ann@Example.org", PinType::Login);
    EXPECT_EQ(Await(tablet.login->SignInPin("ann@example.org", second)), std::nullopt);
    EXPECT_EQ(tablet.UserId(), phone.UserId());
    const std::string token = *tablet.login->Token().Current().Token;

    // The write-ahead log is searched too, because SQLite can keep recent commits there before
    // they reach the main file.
    for (const char* file : {"server.db", "server.db-wal"}) {
        const std::string stored = engine::ReadFile(folder.Path() / file);
        for (const std::string& secret : {token, pin, second, phone.device, tablet.device}) {
            EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
        }
    }

    Await(tablet.login->SignOut());
    EXPECT_EQ(Await(tablet.login->SignInToken(token))->code, "ERR_BAD_TOKEN");
    // Without the email, the tablet's device id leads to an account of its own, not back to the
    // phone's town.
    EXPECT_EQ(Await(tablet.login->SignInDeviceId()), std::nullopt);
    EXPECT_NE(tablet.UserId(), phone.UserId());
    // Refused when the PIN is requested, so no mail goes out for an address bound to another
    // account.
    EXPECT_EQ(Await(tablet.Make<PinRequestManager>()->Call("ann@example.org", PinType::Bind))->code, "ERR_EMAIL_TAKEN");
}

TEST_F(ServedAccount, PinsAndTokensRunOut) {
    auto& ann = Join("ann");
    std::string pin = MailedPin(ann, "ann@example.org", PinType::Bind);
    // Five wrong guesses spend the PIN, so even the right one is then reported as expired. A new
    // PIN starts afresh, and is then left to run out by time.
    for (int guess = 0; guess < 5; ++guess) Await(ann.login->BindEmail("ann@example.org", "wrong"));
    EXPECT_EQ(Await(ann.login->BindEmail("ann@example.org", pin))->code, "ERR_PIN_EXPIRED");
    pin = MailedPin(ann, "ann@example.org", PinType::Bind);
    Wait(601);
    EXPECT_EQ(Await(ann.login->BindEmail("ann@example.org", pin))->code, "ERR_PIN_EXPIRED");

    const std::string token = *ann.login->Token().Current().Token;
    // The token must still sign in after the restart, so the server cannot keep it in memory
    // alone.
    StartServer();
    auto& again = Connect("ann");
    EXPECT_EQ(Await(again.login->SignInToken(token)), std::nullopt);
    Wait(24 * 3600);
    EXPECT_EQ(Await(again.login->SignInToken(token))->code, "ERR_BAD_TOKEN");
}

TEST_F(ServedAccount, ProfilesChangeAndADeletedTownLeavesTheMap) {
    auto& ann = Join("ann");
    auto& bob = Join("bob");
    EXPECT_TRUE(Await(ann.login->ChangeName("Annwick")));
    // Names are compared without regard to case, so "annwick" is taken once "Annwick" exists; "B"
    // is refused for its form.
    EXPECT_FALSE(Await(bob.login->ChangeName("annwick")));
    EXPECT_FALSE(Await(bob.login->ChangeName("B")));
    EXPECT_TRUE(Await(ann.login->ChangeAvatar(3)));
    EXPECT_FALSE(Await(ann.login->ChangeAvatar(31)));
    Await(bob.region->Update());
    const auto seen = bob.region->Players().Find([&](const User& user) { return user.userId == ann.UserId(); });
    EXPECT_EQ(seen->Current().nickname, "Annwick");
    EXPECT_EQ(seen->Current().person.avatars.id, 3);

    // Kept from before the removal, to look for the old town and to compare with the new account.
    const int gone = ann.UserId();
    EXPECT_EQ(Await(ann.login->RemoveAccount()), std::nullopt);
    // Bob does not ask for an update here; the removal has to reach him as news.
    Settle();
    EXPECT_FALSE(bob.region->Buildings().Find([&](const Building& building) { return building.ownerId == gone; }));
    // The same device gets a new account, and the removed id is not given out again.
    EXPECT_NE(Join("ann").UserId(), gone);
}

TEST_F(ServedAccount, ARepeatedRequestIsAnsweredAgainButDoneOnce) {
    // The ids are fixed by hand, since a repeat is recognised by its id; a client's own requester
    // would number each request anew.
    const std::string signIn = R"({"action":"signInDeviceId","id":"1","data":{"deviceId":"ann"}})";
    const std::string buy = R"({"action":"purchaseItem","id":"2","data":{"itemName":"gold_small"}})";
    auto& first = Connect("ann");
    auto& second = Connect("ann");
    // Whole answers are compared, so the second link must get the first answer again, not a newly
    // made one.
    EXPECT_EQ(SendText(first, signIn), SendText(second, signIn));
    EXPECT_EQ(SendText(first, buy), SendText(second, buy));

    StartServer();
    auto& third = Join("ann");
    // The third sending of the purchase, now after a restart. It is answered without an error, yet
    // the gold is what a single purchase leaves.
    EXPECT_TRUE(SendText(third, buy)["error"].IsNull());
    Await(third.login->UpdateInfo());
    EXPECT_EQ(third.Money().gold, 2000);
}

TEST_F(ServedAccount, BadInputGetsACodeAndTheLinkStaysUp) {
    // False turns the cheats off, which the refusal of _cheatAddMoney below depends on.
    StartServer(false);
    auto& stranger = Connect("stranger");
    EXPECT_EQ(Refusal(stranger, "ping"), "");
    EXPECT_EQ(Await(stranger.login->CheckVersion()).version, ProjectConfig::Load().Version());
    EXPECT_EQ(Refusal(stranger, "getResourcesData"), "ERR_NOT_SIGNED_IN");
    // In a raw string \t stays two characters, and JSON decodes them into a tab. Tabs separate the
    // mailbox's fields, so an address with one could pass for a field of its own.
    EXPECT_EQ(Refusal(stranger, "requestPinCode", R"({"email":"a@b.c\tforged"})"), "ERR_BAD_EMAIL");

    auto& ann = Join("ann");
    EXPECT_EQ(Refusal(ann, "fly"), "ERR_UNKNOWN_ACTION");
    EXPECT_EQ(Refusal(ann, "_cheatAddMoney", R"({"gold":5})"), "ERR_CHEATS_OFF");
    EXPECT_EQ(Refusal(ann, "craft", R"({"buildingId":[]})"), "ERR_BAD_REQUEST");
    EXPECT_EQ(SendText(ann, "{oops")["error"]["code"], Json("ERR_BAD_REQUEST"));
    // One byte over 1 MiB: 1,048,576 + 1.
    EXPECT_EQ(SendText(ann, std::string((1 << 20) + 1, ' '))["error"]["code"], Json("ERR_TOO_LARGE"));
    // The client claims a clock 60,000 ms behind the server's. The whole division drops the few
    // milliseconds that the exchange may take.
    EXPECT_EQ(Await(ann.Make<ServerTimeMamager>()->Update(wallClock.UnixMs() - 60'000)) / 1000, 60);

    EXPECT_EQ(Await(engine::HttpGet(server->ConnectivityUrl())).status, 200);
    // An unknown user gives 404; a known user with an unknown reward gives 400.
    EXPECT_EQ(Await(engine::HttpGet(server->AdCallbackUrl() + "?user=nobody&reward=hiddenAd")).status, 404);
    EXPECT_EQ(Await(engine::HttpGet(server->AdCallbackUrl() + "?user=ann&reward=diamond")).status, 400);

    // Goes through the enum itself, so a new refusal without its ui_error_ text fails here.
    for (const auto& code : engine::EnumMembers<standins::Refusal>()) {
        EXPECT_TRUE(engine::Localization::Find("ui_error_" + std::string(code.name))) << code.name;
    }
}

TEST_F(ServedAccount, ATextOverTheSizeLimitIsRefusedAtOnceAsTheAnswerToItsRequest) {
    auto& ann = Join("ann");
    const std::string filler(3 << 20, '7');
    // Named by the action and id that lead the text; a text that does not begin with them is refused all the same.
    const Json named = SendText(ann, R"({"action":"setDragonsData","id":"big-1","data":")" + filler + R"("})");
    EXPECT_EQ(named["error"]["code"], Json("ERR_TOO_LARGE"));
    EXPECT_EQ(named["action"], Json("setDragonsData"));
    EXPECT_EQ(named["id"], Json("big-1"));
    const Json unnamed = SendText(ann, R"({"data":")" + filler + R"(","action":"setDragonsData","id":"big-2"})");
    EXPECT_EQ(unnamed["error"]["code"], Json("ERR_TOO_LARGE"));
    // The long data comes first, so the id behind it is not looked for and the answer carries an
    // empty one.
    EXPECT_EQ(unnamed["id"], Json(""));

    // The game's upload takes the refusal as its answer, instead of waiting out its attempts.
    const auto upload = ann.requester->Send("setDragonsData", Json::MakeObject({{"data", filler}}), 0, true);
    // Has to stop the test on failure, because the result below is read without waiting.
    ASSERT_TRUE(RunUntil([&] { return upload.IsDone(); }, 1)) << "the upload waits for an answer";
    EXPECT_EQ(upload.Result().Error->code, "ERR_TOO_LARGE");
}

TEST_F(ServedAccount, TheMiniGameKeepsItsNumbersAndEarnsOnePrize) {
    auto& ann = Join("ann");
    const auto dragons = ann.Make<DragonsSaveManager>();
    DragonsSaveManager::Save::Sections sections;
    // A number of 301 digits and a 0.10 with its last zero: a double keeps about 17 digits and
    // would write 0.1, so passing through one would change the save.
    sections["wallet"] = Json::Parse(R"({"gold":1)" + std::string(300, '7') + R"(,"share":0.10})");
    EXPECT_TRUE(Await(dragons->Set(ann.UserId(), 5, sections)));
    // Read through a new manager, so that the save comes from the server and not from the first
    // manager's memory.
    EXPECT_EQ(Await(ann.Make<DragonsSaveManager>()->Get(ann.UserId()))->Fields().at("wallet"), sections["wallet"]);

    // Ready only once a castle waits for its prize.
    EXPECT_FALSE(Await(dragons->UpdateStatus()).IsReady);
    dragons->SetLevel(ann.UserId(), 3);
    EXPECT_TRUE(Await(dragons->UpdateStatus()).IsReady);
    EXPECT_TRUE(Await(dragons->Claim(ann.UserId())));
    EXPECT_EQ(ann.Money().diamond, 45);
    // The waiting castle was spent by the first claim, and time alone does not bring another
    // prize.
    Wait(3600);
    EXPECT_FALSE(Await(dragons->Claim(ann.UserId())));
}

TEST_F(ServedAccount, CastlesTakenWithoutAnAnswerCountOnceWhenTheLinkIsBack) {
    // Reads the player's record straight from the database, so the count is the server's and not
    // what a client believes. A missing player makes at(0) throw.
    const auto counted = [&](int userId) {
        engine::Database database(folder.Path() / "server.db");
        const auto rows = database.Run("SELECT json FROM records WHERE kind = 'player' AND id = ?", {userId});
        return FromJson<standins::Player>(Json::Parse(std::get<std::string>(rows.at(0)[0]))).dragons.unclaimedLevels;
    };
    const auto relaunch = [&] {
        ServedClient& client = Join("ann");
        const auto dragons = client.Make<DragonsSaveManager>();
        // Gives the new client the chance to report levels left over from the earlier one, before
        // the count is read.
        Await(dragons->UpdateStatus());
        Settle();
        return dragons;
    };
    const int userId = Join("ann").UserId();

    // Taken while the link is cut, and the game killed before it comes back.
    server->DropConnections();
    ServedClient& cut = Connect("ann");
    server->DropConnections();
    Settle();
    cut.Make<DragonsSaveManager>()->SetLevel(userId, 3);
    Step();
    // Stands for the game being killed: this client can no longer deliver the level, so the next
    // one must do it from what was saved.
    cut.requester->Dispose();
    relaunch();
    EXPECT_EQ(counted(userId), 1);

    // Counted, but the answer is lost, and the game killed before it hears.
    server->SetInterference([](std::string text, const standins::LocalServer::Send& send) {
        if (text.find("incDragonsLevelsCounter") == std::string::npos) send(std::move(text));
    });
    ServedClient& unheard = Join("ann");
    unheard.Make<DragonsSaveManager>()->SetLevel(userId, 4);
    Settle();
    EXPECT_EQ(counted(userId), 2);
    unheard.requester->Dispose();
    server->SetInterference(nullptr);
    const auto dragons = relaunch();
    // The new client may report level 4 again, but it must not be counted twice.
    EXPECT_EQ(counted(userId), 2);

    EXPECT_TRUE(Await(dragons->Claim(userId)));
    // One claim settles both waiting castles.
    EXPECT_EQ(counted(userId), 0);
}

TEST_F(ServedAccount, GiftsAndCheatsArrive) {
    auto& ann = Join("ann");
    Await(ann.rewards->AddWipeReward());
    Wait(21 * 3600);
    Await(ann.login->SignInDeviceId());
    const auto rewards = Await(ann.rewards->Update()).value();
    // Has to stop the test on failure, as the loop below indexes both rewards.
    ASSERT_EQ(rewards.size(), 2u);
    // The second reward is collected twice but paid once: 1000 + 2000 + 250 = 3250 gold.
    for (const auto& reward : {rewards[0], rewards[1], rewards[1]}) Await(ann.rewards->Collect(reward.rewardId));
    EXPECT_EQ(ann.Money().gold, 1000 + 2000 + 250);

    int notices = 0;
    const auto events = ann.Make<EventTestManager>();
    events->TestEvent().Subscribe([&] { ++notices; });
    ann.login->TestNotice().Subscribe([&] { ++notices; });
    events->LateEmit();
    Await(ann.login->TestNotices(20));
    // One notice from LateEmit and the 20 asked for.
    EXPECT_EQ(notices, 21);

    ann.regions->CreateRegion(3, 2, 1);
    // The town leaves its place first, so that it can be settled in region 2.
    Await(ann.regions->Unsettle());
    EXPECT_EQ(Await(ann.regions->Settle(2)), 2);
    Enter(ann);
    EXPECT_EQ(ann.region->Info().Current().chunkSize, 7);
    // In a chunk of 7 cells, numbered 0 to 6, (3, 3) is the middle one.
    EXPECT_EQ(ann.Own(kTownhall).GetRelativePosition(), Vec2i(3, 3));
}

} // namespace
