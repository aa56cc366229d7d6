/*
 * Plays whole account stories through the real windows: binding an address, renaming, logging out,
 * deleting, and changing settings. A test taps and types as a player would, waits for the next
 * window or text, and relaunches the game to see what was kept. User ids are copied before a
 * relaunch or sign-in and compared afterwards, which tells whether the same town came back. Look
 * is called with a name for each notable screen along the way.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "game_ui/lobby/lobby_window.h"
#include "game_ui/profile/avatar_selection_window.h"
#include "game_ui/region_catalog/region_catalog_window.h"
#include "game_ui/sign_in/guest_warning_window.h"
#include "kit/sounds.h"
#include "state/account/login_manager.h"
#include "state/account/pin_request_manager.h"
#include "state/region/region_catalog_manager.h"
#include "support/journey_test.h"
#include "windows/framework/dialogs/error_window.h"
#include "windows/framework/windows_manager.h"
#include "windows/settings/splash_screen_window.h"

namespace {

class JourneyAccount : public JourneyTest {
public:
    JourneyAccount() { StartTown(); }

    const LoginData& Player() const { return Service<LoginManager>()->Login().Current(); }

    // Needs the player window open and only fills in the field; the caller decides whether to
    // save.
    void Rename(std::string_view name) {
        Tap("PlayerWindow/ui_rename");
        Type("ui_name_placeholder", name);
    }

    // Stops at the question, so that the caller can answer yes or no, or change something first.
    void AskToDelete() {
        Tap("Profile");
        Tap("PlayerWindow/ui_account");
        Look("account-menu");
        Tap("PlayerWindow/ui_delete_account");
    }
};

TEST_F(JourneyAccount, ABoundAddressOpensTheSameTownOnAnotherDevice) {
    constexpr const char* kAddress = "ann@example.invalid";
    const int userId = Player().UserId;
    // The prompt to link shows only while the account is a guest's, so it serves as the sign of
    // being bound, here and on the second device.
    EXPECT_TRUE(Shows("LinkCta"));
    Tap("Profile");
    Look("account-profile");
    Tap("PlayerWindow/ui_link_email");
    Look("account-bind-empty");
    Type("ui_email_placeholder", "ann@");
    WaitFor("ui_email_hint");
    Type("ui_email_placeholder", kAddress);
    Tap("ui_get_pin");
    WaitFor("ui_pin_sent");
    // Nine digits make the PIN complete enough to send, so the refusal comes from the code being
    // wrong and not from the form.
    Type("ui_pin_placeholder", "123456789");
    Look("account-bind-ready");
    Tap("ui_bind");
    WaitFor("That code is not right.");
    Tap("ui_ok");
    Type("ui_pin_placeholder", MailedPin(kAddress));
    Tap("ui_bind");
    WaitFor("BindSuccessWindow");
    Look("account-bound");
    Tap("ui_ok");
    WaitFor("ui_profile_linked");
    Tap("PlayerWindow/Close");
    EXPECT_FALSE(Shows("LinkCta"));

    Launch("tablet");
    SignInByMail(kAddress);
    WaitForRegion();
    EXPECT_EQ(Player().UserId, userId);
    EXPECT_FALSE(Shows("LinkCta"));
}

TEST_F(JourneyAccount, ANewNameAndAvatarLastUnlessTheNameIsTaken) {
    // A copy, because Player() returns a reference to the current login and the old name and
    // avatar are needed after the changes.
    const LoginData before = Player();
    Tap("Profile");
    Rename("Ann");
    // Three letters are too few, and the hint appears while typing, before any attempt to save.
    EXPECT_TRUE(Shows("ui_name_too_short"));
    Look("account-rename");
    Type("ui_name_placeholder", "Hazelwick");
    Tap("SaveName");
    // Leaves time for the answer before checking that the taken name was not adopted.
    Run(1);
    EXPECT_EQ(Player().Name, before.Name);
    // The brackets are dropped and the double space is merged, which gives "Ann of Vale".
    Rename("Ann <of>  Vale");
    Tap("SaveName");
    WaitFor("PlayerWindow/Ann of Vale");

    Tap("ChangeAvatar");
    const auto avatars = engine::Scenes::FindAll<AvatarDisplay>();
    const int chosen = avatars.at(4)->Id();
    // Without this the final check could pass even though nothing had been saved.
    ASSERT_NE(chosen, before.Person.avatars.id);
    Tap(avatars[4]->_select);
    Look("account-avatars");
    Tap("AvatarSelectionWindow/ui_save");
    WaitUntilGone("AvatarSelectionWindow");

    Launch();
    WaitForRegion();
    EXPECT_EQ(Player().Name, "Ann of Vale");
    EXPECT_EQ(Player().Person.avatars.id, chosen);
}

TEST_F(JourneyAccount, AGuestWhoLogsOutCanComeBack) {
    const int userId = Player().UserId;
    Tap("Settings");
    Tap("SettingsWindow/ui_log_out");
    Look("account-log-out");
    Tap("ui_log_out_accept");
    SignInAsGuest();
    WaitForRegion();
    EXPECT_EQ(Player().UserId, userId);

    Tap("Profile");
    Tap("PlayerWindow/ui_account");
    Tap("PlayerWindow/ui_log_out");
    Tap("ui_log_out_accept");
    WaitFor("ui_play_as_guest");
    // Relaunching must lead back to the sign-in choice: a log-out is remembered and the guest is
    // not signed in again unasked.
    Launch();
    WaitFor("ui_play_as_guest");
}

TEST_F(JourneyAccount, AStoredSessionGoesOnlyToTheServerThatIssuedIt) {
    const int userId = Player().UserId;
    StartElsewhere();
    Launch("phone", elsewhere->Url());
    WaitFor("ui_play_as_guest");
    // The game has reached the other server's sign-in by now, so a token sent on start would
    // already be in the list.
    EXPECT_THAT(elsewhereSent, testing::Not(testing::Contains("signInToken")));

    // Back at the first server the session must still work, so visiting another one may not erase
    // it.
    Launch();
    WaitForRegion();
    EXPECT_EQ(Player().UserId, userId);
}

TEST_F(JourneyAccount, AGuestsTownOutlastsAMailSignInOnItsDevice) {
    constexpr const char* kAddress = "bo@example.invalid";
    const int guest = Player().UserId;
    StartTown("tablet");
    const int mail = Player().UserId;
    // The tablet's town is bound through the services directly, since the windows for it have
    // their own test. An empty result means that no error came back.
    EXPECT_EQ(Await(Service<PinRequestManager>()->Call(kAddress, PinRequestManager::PinType::Bind)), std::nullopt);
    EXPECT_EQ(Await(Service<LoginManager>()->BindEmail(kAddress, MailedPin(kAddress))), std::nullopt);

    Launch("phone");
    WaitForRegion();
    LogOut();
    SignInByMail(kAddress);
    WaitForRegion();
    EXPECT_EQ(Player().UserId, mail);

    LogOut();
    // The mail sign-in must not have replaced the guest kept on the phone, so this has to return
    // the first id and not the tablet's.
    SignInAsGuest();
    WaitForRegion();
    EXPECT_EQ(Player().UserId, guest);
}

TEST_F(JourneyAccount, ADeletedAccountMakesWayForANewOne) {
    const int userId = Player().UserId;
    AskToDelete();
    Look("account-delete");
    // Refusing first shows that "no" leaves the account and its window in place, ready for a
    // second try.
    Tap("ui_no");
    Tap("PlayerWindow/ui_delete_account");
    Tap("ui_yes");
    SignInAsGuest();
    WaitForRegion();
    EXPECT_NE(Player().UserId, userId);
}

TEST_F(JourneyAccount, ARefusedDeletionDoesNotRestart) {
    AskToDelete();
    // The session ends after the question is shown, so the refusal arrives only once "yes" is
    // tapped. The player window still being there means that the game did not restart.
    EndSessionUnnoticed();
    Tap("ui_yes");
    Run(2);
    EXPECT_TRUE(Shows("PlayerWindow"));
}

TEST_F(JourneyAccount, SettingsApplyAtOnceAndLast) {
    // Shared with the handler below, which stays subscribed after the lambda returns and may be
    // called when its locals are gone.
    const auto loudness = std::make_shared<float>();
    // -1 stands for "no click started", so a false result needs a click that did start and whose
    // mixer gain was exactly 0.
    const auto clickIsHeard = [&](std::string_view button) {
        *loudness = -1;
        engine::AudioSource::Started().Add([loudness](const engine::AudioSource& source) {
            if (source._clip == kit::sounds::Click()) *loudness = engine::AudioMixer::Gain(source._mixerGroup);
        });
        Tap(button);
        return *loudness != 0;
    };
    EXPECT_TRUE(clickIsHeard("Settings"));
    Look("account-settings");
    Tap("ui_sound");
    // The next click after the switch is already silent, with nothing applied or closed in
    // between.
    EXPECT_FALSE(clickIsHeard("ui_auto_graphics"));
    Tap("ui_graphics");
    Look("account-graphics");
    Tap("ui_apply");
    Tap("ui_language");
    Look("account-language");
    Tap("ui_language_spanish");
    Tap("SettingsWindow/Close");
    Look("account-settings-spanish");

    Launch();
    WaitForRegion();
    // Both choices must survive the relaunch: the click stays muted and the profile opens in
    // Spanish.
    EXPECT_FALSE(clickIsHeard("Profile"));
    EXPECT_TRUE(Reads("Perfil"));
    Look("account-profile-spanish");
}

TEST_F(JourneyAccount, WindowsThatNoButtonLeadsToWork) {
    const auto windows = Service<WindowsManager>();
    std::optional<int> started;
    // The region catalogue is loaded first, before the windows that deal with regions are opened.
    Await(Service<RegionCatalogManager>()->Update());
    const auto lobby = windows->Spawn<LobbyWindow>();
    lobby->Init([&](int regionId) { started = regionId; });
    Look("spare-lobby");
    Tap("ui_lobby_start");
    // The lobby hands its region id to the callback, and it must be the player's own.
    EXPECT_EQ(started, Player().RegionId);
    lobby->Close();

    windows->Spawn<RegionCatalogWindow>()->Init({});
    WaitFor("ui_region_settle");
    Look("spare-regions");
    Tap("RegionCatalogWindow/Close");

    bool continued = false;
    windows->Spawn<GuestWarningWindow>()->Init([&] { continued = true; });
    Look("spare-guest-warning");
    Tap("ui_guest_continue");
    EXPECT_TRUE(continued);

    windows->Spawn<ErrorWindow>()->Init("Refused", "The server <b>said</b> no.");
    Look("spare-error");
    Tap("ErrorWindow/ui_close");

    windows->Spawn<SplashScreenWindow>();
    // One second in, the splash is still up for its picture; it then has to leave by itself, since
    // nothing is tapped.
    Run(1);
    Look("spare-splash");
    WaitUntilGone("SplashScreenWindow", 3);
}

} // namespace
