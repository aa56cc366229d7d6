/*
 * Tests the account's managers against a scripted server: sign-in, profile, pushes, what is stored
 * on the device, and the dragons' save and prize. Answer, Refuse and Ignore set how a request
 * label is treated until it is set anew, while Reply answers one request by hand. TakeEvents,
 * TakeSent and TakeLabels hand over what has gathered and clear it, so each check sees what came
 * since the last. Managers made later in a test share the stored preferences with the earlier
 * ones, which is how a restart of the game is played out.
 */
#include "engine/platform/preferences.h"
#include "foundation/timing/time_utils.h"
#include "server/device/ios_device_id.h"
#include "server/device/replaceble_device_id.h"
#include "state/account/server_time_mamager.h"
#include "state/connection/event_test_manager.h"
#include "state/dragons/dragons_save_manager.h"
#include "state/storage/localization_update.h"
#include "state/storage/token_saver.h"
#include "state/storage/user_attached_data.h"
#include "support/managers_test.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;
using Account = ManagersTest;

TEST_F(Account, SignInPublishesPlayerTokenAndWalletAndAFailureEmptiesThem) {
    // Has to exist before the sign-in, as it stores the token when login publishes one. The helper
    // below reads back what it wrote.
    const TokenSaver saver(login, std::make_shared<TokenData>());
    const auto stored = [] { return engine::Preferences::GetString("Token_ExpiringToken_Extra69"); };
    Watch(login->Login(), "login");
    Watch(login->Token(), "token");
    Watch(login->Wallet(), "wallet");
    server.Answer("setAdUserId");
    server.Answer("signInToken", R"({"userId":7,"nickname":"Ann","email":"a@b","emailApproved":false,"authToken":"t",
        "authTokenExpires":5,"removable":true,"regionId":0,"wallet":{"gold":12},"person":{"avatars":{"id":33,"mask":[0,2]}}})");

    EXPECT_EQ(Await(login->SignInToken("old")), std::nullopt);
    EXPECT_THAT(TakeEvents(), ElementsAre("login", "token", "wallet"));
    // A reference to the live value, so the checks further down see later changes through it.
    const LoginData& player = login->Login().Current();
    // The address is there but not approved, so the email does not count as linked, and a region
    // id of 0 means no region.
    EXPECT_TRUE(player.UserId == 7 && player.Removable && !player.EmailLinked() && !player.RegionId);
    EXPECT_TRUE(player.Person.avatars.Contains(33));
    EXPECT_EQ(login->Wallet().Current().gold, 12);
    EXPECT_EQ(stored(), R"({"Token":"t","ExpiringTime":5})");

    // The answer carries another token, yet no token event follows: reading the info renews the
    // player and the wallet and leaves the session's token alone.
    server.Answer("getUserInfo", R"({"userId":7,"authToken":"other"})");
    Await(login->UpdateInfo());
    EXPECT_THAT(TakeEvents(), ElementsAre("login", "wallet"));

    // A sign-in again whose link went before it did tells nothing of the session.
    server.Refuse("signInToken", Error::ClientNotSentCode);
    EXPECT_EQ(Await(login->SignInAgain("t"))->code, Error::ClientNotSentCode);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(player.UserId, 7);

    // Here the refusal comes from the server itself, so the player and the stored token are
    // emptied, unlike above.
    server.Refuse("signInToken", "ERR_TOKEN");
    EXPECT_EQ(Await(login->SignInToken("t"))->code, "ERR_TOKEN");
    EXPECT_EQ(player.UserId, 0);
    EXPECT_EQ(stored(), R"({"Token":null,"ExpiringTime":0})");
}

TEST_F(Account, ProfileChangesAreShownOnlyOnceTheServerHasThem) {
    SignIn();
    const LoginData& player = login->Login().Current();
    const std::vector<std::string> labels = {"saveProfile", "setAvatar", "bindEmail"};
    // Makes the three changes one after the other and tells which succeeded. BindEmail gives an
    // error or nothing, so it is negated to make true mean success for all three.
    const auto change = [&](std::string text, int avatar) {
        return std::vector{Await(login->ChangeName(text)), Await(login->ChangeAvatar(avatar)),
                           !Await(login->BindEmail(text, "1"))};
    };
    const auto shown = [&] { return Format("{0} {1} {2}", player.Name, player.Person.avatars.id, player.Email); };
    Watch(login->EmailBinded(), "bound");

    // Refused changes must leave the shown profile as it was.
    for (const auto& label : labels) server.Refuse(label);
    EXPECT_THAT(change("Bo", 1), testing::Each(false));
    EXPECT_EQ(shown(), "Ann 0 ");

    for (const auto& label : labels) server.Answer(label);
    EXPECT_THAT(change("Bo", 1), testing::Each(true));
    EXPECT_EQ(shown(), "Bo 1 Bo");

    // When a change gets no answer, the player's info decides whether the server has it. The info
    // says Cy and 2, so asking for Di and 3 counts as failed, while asking for Cy and 2 counts as
    // done.
    for (const auto& label : labels) server.Ignore(label);
    server.Answer("getUserInfo",
                  R"({"nickname":"Cy","email":"Cy","emailApproved":true,"person":{"avatars":{"id":2}}})");
    EXPECT_THAT(change("Di", 3), testing::Each(false));
    EXPECT_THAT(change("Cy", 2), testing::Each(true));
    EXPECT_EQ(shown(), "Cy 2 Cy");
    // One event for the answered binding and one for the binding that the info confirmed; the
    // refused one and the one for Di give none.
    EXPECT_THAT(events, ElementsAre("bound", "bound"));

    // RemoveAccount gives the error, so a value here means that the refusal was passed on.
    server.Refuse("removeAccount");
    EXPECT_TRUE(Await(login->RemoveAccount()));
}

TEST_F(Account, HearsItsPushesAndReadsVersionAndClock) {
    // Nothing was requested before these pushes; the wallet has to change on the push alone.
    server.Push("noticeWalletChanged", R"({"wallet":{"diamond":3}})");
    EXPECT_EQ(login->Wallet().Current().diamond, 3);
    server.Push("_cheatAddMoney", R"({"wallet":{"diamond":4}})");
    EXPECT_EQ(login->Wallet().Current().diamond, 4);

    const auto tester = server.Make<EventTestManager>();
    tester->TestEvent().Subscribe(
        [&](const EventResponse& notice) { events.push_back(notice.str + ToText(notice.num)); });
    Watch(login->TestNotice(), "notice");
    // The text and the number of the first notice are joined by the subscriber above, which makes
    // a1.
    server.Push("noticeDebugNotice", R"({"num":1,"str":"a"})");
    server.Push("noticeTestNotice", "null");
    EXPECT_THAT(events, ElementsAre("a1", "notice"));

    server.Answer("version", R"({"version":"1.4"})");
    server.Answer("getTimeData", R"({"serverTime":1000,"clientTime":400})");
    EXPECT_EQ(Await(login->CheckVersion()).version, "1.4");
    // The server's 1000 less the client's 400 gives 600.
    EXPECT_EQ(Await(server.Make<ServerTimeMamager>()->Update(400)), 600);
}

TEST_F(Account, EachPlayerKeepsTheirOwnViewedDialogues) {
    Core::DataStorage::UserAttachedData data(login->Login());
    auto& dialogs = data.DialogsStatus();
    // Without a signed-in player there is nobody to read the data for, so it throws, as it does
    // again after Dispose.
    EXPECT_THROW(dialogs.Value(), InvalidOperationError);

    SignIn(57);
    // Viewing dialogue 4 twice stores it once. The key it is stored under begins with the player's
    // id, which keeps 57 apart from 58.
    dialogs.SetValue(dialogs.Value().View(4).View(4));
    EXPECT_EQ(engine::Preferences::GetString("57_DialogsStatus_DialogsStatus_Extra69"), R"({"_viewed":[4]})");
    dialogs.AddListener([&] { events.push_back("changed"); });
    // Signing in again as the same player is no change, so the listener stays quiet. Going to 58
    // and back to 57 then makes the two events counted below.
    SignIn(57);
    EXPECT_THAT(events, IsEmpty());
    SignIn(58);
    // A player with nothing stored still gets a value to read, in which no dialogue is viewed.
    EXPECT_FALSE(dialogs.HasValue() || dialogs.Value().Viewed(4));
    SignIn(57);
    EXPECT_TRUE(dialogs.Value().Viewed(4));
    EXPECT_EQ(events.size(), 2u);

    data.Dispose();
    EXPECT_THROW(dialogs.Value(), InvalidOperationError);
}

TEST_F(Account, StoredDeviceIdAndLanguageTakeEffect) {
    // Replaced through a temporary object, so the one made next has to find the id in storage.
    ReplacebleDeviceId(device).Replace("other");
    ReplacebleDeviceId id(device);
    EXPECT_EQ(id.Value(), "other");
    id.Replace("");
    EXPECT_EQ(id.Value(), device->Value());

    EXPECT_EQ(IOSDeviceId().Value(), device->Value());
    // An id saved earlier wins over the device's own.
    PrefsExtra::SetObject<std::string>("IOSDeviceId_savedId", "earlier");
    EXPECT_EQ(IOSDeviceId().Value(), "earlier");

    const auto language = std::make_shared<PrefsData<SystemLanguage>>("Language", SystemLanguage::Spanish);
    // Applies the stored language as soon as it is made, and again each time the stored value
    // changes.
    const LocalizationUpdate update(language, SettingsConfig().Localization());
    EXPECT_EQ(engine::Localization::Language(), "Spanish");
    language->SetValue(SystemLanguage::English);
    EXPECT_EQ(engine::Localization::Language(), "English");
}

TEST_F(Account, AFailedReadOfTheDragonsSaveIsNotAnEmptySave) {
    const auto dragons = server.Make<DragonsSaveManager>();
    server.Refuse("getDragonsData");
    // A failed read gives no value, while an answer without data gives a save with timestamp 0. A
    // caller that took one for the other would treat a player whose save could not be read as one
    // who has none.
    EXPECT_FALSE(Await(dragons->Get(7)));
    server.Answer("getDragonsData", R"({"userId":7})");
    EXPECT_EQ(Await(dragons->Get(7)).value().Timestamp(), 0);

    server.Answer("getDragonsData", R"({"userId":7,"data":{"_userId":7,"_timestamp":9,"_fields":{"board":{"a":1}}}})");
    EXPECT_EQ(Await(dragons->Get(7)).value().Fields().at("board").Dump(), R"({"a":1})");
    server.Refuse("setDragonsData");
    EXPECT_FALSE(Await(dragons->Set(7, 10, {})));
    // Drops the requests so far, so that the last check counts a single read.
    server.TakeSent();
    // Every read asks the server, which another device may have written to since.
    server.Answer("getDragonsData", R"({"userId":7,"data":{"_userId":7,"_timestamp":11}})");
    EXPECT_EQ(Await(dragons->Get(7)).value().Timestamp(), 11);
    EXPECT_THAT(server.TakeLabels(), ElementsAre("getDragonsData"));
}

TEST_F(Account, AnImpatientUploadTriesOnceAndOpensNoWindow) {
    const auto dragons = server.Make<DragonsSaveManager>();
    server.Ignore("setDragonsData");
    // With Patience::Once an upload without an answer is sent once and given up quietly. The
    // default below sends it three times and then reports one lost connection.
    EXPECT_FALSE(Await(dragons->Set(7, 10, {}, DragonsSaveManager::Patience::Once)));
    EXPECT_THAT(server.TakeLabels(), ElementsAre("setDragonsData"));
    EXPECT_EQ(server.lostConnections, 0);
    EXPECT_FALSE(Await(dragons->Set(7, 10, {})));
    EXPECT_THAT(server.TakeLabels(), ElementsAre("setDragonsData", "setDragonsData", "setDragonsData"));
    EXPECT_EQ(server.lostConnections, 1);
}

TEST_F(Account, ADragonsLevelIsClaimedOnceByThePlayerWhoReachedIt) {
    const auto dragons = server.Make<DragonsSaveManager>();
    server.Answer("getDragonsClaimStatus", R"({"nextClaim":50,"isReady":true,"userId":5})");
    // Level 2 brings no prize, while level 3 does, and then for player 5 alone.
    dragons->SetLevel(5, 2);
    EXPECT_FALSE(dragons->CanClaim(5, -1));
    dragons->SetLevel(5, 3);
    EXPECT_FALSE(dragons->CanClaim(6, -1));

    // A refused claim must leave the prize claimable, or the player would lose it.
    server.Refuse("claimDragonsPrize");
    Await(dragons->Claim(5));
    EXPECT_TRUE(dragons->CanClaim(5, -1));
    server.Answer("claimDragonsPrize");
    Await(dragons->Claim(5));
    // Asks a new manager, so the claim has to have been stored on the device and not just
    // remembered by the old one.
    EXPECT_FALSE(server.Make<DragonsSaveManager>()->CanClaim(5, -1));
    EXPECT_TRUE(dragons->CanClaim(5, 4));
    // The time has to be past, not just reached: with NextClaim at 50, 50 is too early and 51 is
    // ready.
    const DragonsSaveManager::RewardStatus resting{.NextClaim = 50};
    EXPECT_TRUE(!resting.Ready(50) && resting.Ready(51));
}

// The server's word counts against a prize when three things hold: the status is for this player,
// its claim time has come, and the castle had been counted before it was heard. Of the seven cases
// just the fourth meets them with no prize waiting, so it is the one that expects false.
TEST_F(Account, TheServersStatusDecidesTheDragonsPrizeOnceItHadCountedThePlayersCastles) {
    using Status = DragonsSaveManager::RewardStatus;
    const int64_t now = TimeUtils::UnixNowMs();
    const Status waits{.NextClaim = now, .IsReady = true, .UserId = 5};
    const Status noneWaits{.NextClaim = now, .UserId = 5};
    // How the castle stands to the status: reached before it, reached and claimed before it, or
    // reached after it.
    enum class Here { Reached, Claimed, ReachedAfterTheStatus };
    const struct {
        std::optional<Status> heard;
        Here here;
        bool claimable;
        const char* meaning;
    } cases[] = {
        {{}, Here::Reached, true, "nothing heard yet"},
        {waits, Here::Reached, true, "a prize waits"},
        {waits, Here::Claimed, true, "collected here, and a castle taken on another device since"},
        {noneWaits, Here::Reached, false, "the claim time has come and no castle waits: paid on another device"},
        {noneWaits, Here::ReachedAfterTheStatus, true, "heard before the castle was reached"},
        {Status{.NextClaim = now + 60'000, .UserId = 5}, Here::Reached, true,
         "heard while resting, before the castles could count"},
        {Status{.NextClaim = now, .UserId = 6}, Here::Reached, true, "heard for another player"},
    };
    server.Answer("incDragonsLevelsCounter");
    server.Answer("claimDragonsPrize");
    for (const auto& [heard, here, claimable, meaning] : cases) {
        const auto dragons = server.Make<DragonsSaveManager>();
        // Reaching a level sends a count to the server. The steps that follow let its answer
        // arrive, so the castle is known to be counted before a status is heard.
        if (here != Here::ReachedAfterTheStatus) dragons->SetLevel(5, 3);
        // The server has answered the count.
        Step(2);
        if (heard) {
            server.Answer("getDragonsClaimStatus", ToJson(*heard).Dump());
            if (here == Here::Claimed) {
                // A claim asks for the status itself once it is paid, so this branch needs no
                // UpdateStatus.
                Await(dragons->Claim(5));
            } else {
                Await(dragons->UpdateStatus());
            }
        }
        if (here == Here::ReachedAfterTheStatus) dragons->SetLevel(5, 3);
        EXPECT_EQ(dragons->CanClaim(5, -1), claimable) << meaning;
        EXPECT_EQ(dragons->CanClaim(5, 4), claimable) << meaning << ", after a claim at a later level";
        // Gives a count sent by the late SetLevel time to be answered before the next case starts.
        Step(2);
    }
}

// Follows one castle while its count is still open, then counted, and then a second castle whose
// count gets no answer.
TEST_F(Account, AStatusHeardBeforeTheServerCountedTheCastleIsAskedForAgainOnceItHas) {
    using Status = DragonsSaveManager::RewardStatus;
    const auto dragons = server.Make<DragonsSaveManager>();
    server.Answer("getDragonsClaimStatus", ToJson(Status{.NextClaim = 1, .UserId = 5}).Dump());
    dragons->SetLevel(5, 3);
    Step();
    // No answer is set for the count, so the request stays open until the test replies to it
    // below.
    const auto sent = server.TakeSent();
    ASSERT_EQ(sent.size(), 1);
    // This status says that no castle waits, but the server had not yet counted this one, so the
    // prize stays claimable.
    Await(dragons->UpdateStatus());
    EXPECT_TRUE(dragons->CanClaim(5, -1)) << "the castle is on its way to the server";
    EXPECT_THAT(server.TakeLabels(), ElementsAre("getDragonsClaimStatus"));

    // The answer to the count makes the manager ask for the status by itself. That status was
    // heard after the count, so now its word is taken and the prize is gone.
    server.Reply(sent[0], "null");
    Run(1);
    EXPECT_THAT(server.TakeLabels(), ElementsAre("getDragonsClaimStatus"));
    EXPECT_FALSE(dragons->CanClaim(5, -1)) << "counted, and no castle waits";

    // A count that gets no answer leaves the decision to this device, and the status is not asked for again meanwhile.
    server.Ignore("incDragonsLevelsCounter");
    dragons->SetLevel(5, 4);
    EXPECT_TRUE(dragons->CanClaim(5, -1)) << "a castle reached since the status";
    Await(dragons->UpdateStatus());
    Run(8);
    EXPECT_TRUE(dragons->CanClaim(5, -1)) << "a castle never heard to be counted";
    // One count and the one status that the test asked for; neither was repeated while the time
    // ran.
    EXPECT_THAT(server.TakeLabels(), ElementsAre("incDragonsLevelsCounter", "getDragonsClaimStatus"));
}

TEST_F(Account, EachPlayerOnTheDeviceKeepsTheirOwnCastlesForTheDragonsPrize) {
    server.Answer("getDragonsClaimStatus", R"({"nextClaim":1,"userId":5})");
    server.Answer("claimDragonsPrize");
    server.Answer("incDragonsLevelsCounter");
    // Each manager here lives for one statement, so what the later one knows of players 5 and 6
    // comes from the device's storage.
    server.Make<DragonsSaveManager>()->SetLevel(5, 3);
    Step(2);
    // Player 6's castle is taken without a link.
    server.Ignore("incDragonsLevelsCounter");
    server.Make<DragonsSaveManager>()->SetLevel(6, 4);
    Step(2);
    server.TakeSent();

    // The game starts again, and player 5 signs in.
    const auto dragons = server.Make<DragonsSaveManager>();
    EXPECT_TRUE(dragons->CanClaim(5, -1));
    EXPECT_TRUE(dragons->CanClaim(6, -1));
    // Player 6's count was never answered and is still owed. It must not go out in player 5's
    // session, so the claim sends nothing but itself and the request for the status.
    EXPECT_TRUE(Await(dragons->Claim(5)));
    EXPECT_THAT(server.TakeLabels(), ElementsAre("claimDragonsPrize", "getDragonsClaimStatus"))
        << "player 6's castle is not counted for player 5";
    EXPECT_FALSE(dragons->CanClaim(5, -1));
    EXPECT_TRUE(dragons->CanClaim(6, -1));
    EXPECT_EQ(dragons->CurrentLevel(5), 3);
    EXPECT_EQ(dragons->CurrentLevel(6), 4);

    // The one record that an older device kept still counts for its player.
    engine::Preferences::DeleteAll();
    PrefsExtra::SetObject("DragonsSaveManager_claimData", DragonsSaveManager::ClaimData{8, 4, false});
    const auto updated = server.Make<DragonsSaveManager>();
    EXPECT_TRUE(updated->CanClaim(8, -1));
    // A level for another player must not push out what the old record says of player 8, who stays
    // at level 4 with a prize to claim.
    updated->SetLevel(9, 1);
    EXPECT_TRUE(updated->CanClaim(8, -1));
    EXPECT_EQ(updated->CurrentLevel(8), 4);
}

// A claim that overtook the count would reach the server before it knew of the castle, so Claim
// holds back until the count has its answer.
TEST_F(Account, AClaimWaitsForTheCastlesCountsOnTheirWay) {
    const auto dragons = server.Make<DragonsSaveManager>();
    server.Answer("getDragonsClaimStatus", R"({"isReady":true})");
    server.Answer("claimDragonsPrize");
    dragons->SetLevel(5, 3);
    Step();
    // Kept and not awaited, as it cannot finish before the test replies to the count.
    const auto claim = dragons->Claim(5);
    Run(1);
    auto sent = server.TakeSent();
    // The count alone has gone out; the claim would show up here as a second request.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].message.action, "incDragonsLevelsCounter");
    EXPECT_FALSE(claim.IsDone());

    server.Reply(sent[0], "null");
    Run(1);
    EXPECT_TRUE(claim.IsDone() && claim.Result());
    EXPECT_THAT(server.TakeLabels(), ElementsAre("claimDragonsPrize", "getDragonsClaimStatus"));

    // Two devices that claim one castle send one count.
    dragons->SetLevel(5, 4, "castle-4");
    dragons->SetLevel(5, 4, "castle-4");
    Step();
    sent = server.TakeSent();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].message.id, "castle-4");
}

} // namespace
