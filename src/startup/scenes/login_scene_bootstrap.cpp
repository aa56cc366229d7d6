/*
 * Brings the player through sign-in to the lobby. Loading the scene starts Run, which waits in
 * turn for the version check, the sign-in and the server's time, then loads the lobby with the
 * same container. Each wait on the server or the player is followed by StopIfLeft, so a restart
 * meanwhile ends the sequence before it can open another window or load the lobby.
 */
#include "startup/scenes/login_scene_bootstrap.h"

#include "foundation/timing/task_trigger.h"
#include "foundation/timing/time_utils.h"
#include "game_ui/posters/posters_window.h"
#include "game_ui/sign_in/no_loged_in_window.h"
#include "game_ui/update/update_available_window.h"
#include "game_ui/update/update_required_window.h"
#include "windows/framework/windows_manager.h"

// A first or second part that is not a number makes the whole text unreadable: "2.x" gives
// nullopt, not 2.0.
std::optional<LoginSceneBootstrap::Version> LoginSceneBootstrap::Version::Parse(std::string_view text) {
    const auto parts = engine::Split(text, '.');
    const auto major = engine::ParseNumber<int>(parts[0]);
    const auto minor = parts.size() > 1 ? engine::ParseNumber<int>(parts[1]) : 0;
    return major && minor ? std::optional(Version{*major, *minor}) : std::nullopt;
}

void LoginSceneBootstrap::Construct(std::shared_ptr<ServerTimeMamager> serverTime, std::shared_ptr<LoginManager> login,
                                    std::shared_ptr<TokenSaver> token, std::shared_ptr<ProjectConfig> projectConfig) {
    _serverTime = std::move(serverTime);
    _login = std::move(login);
    _token = std::move(token);
    _projectConfig = std::move(projectConfig);
}

void LoginSceneBootstrap::OnSceneLoaded(LoginArgs args) {
    Enter(std::move(args.Container));
    Run().Detach();
}

void LoginSceneBootstrap::Load(SceneType scene) {
    // Refuse throws, so only Init gets as far as Restart. Run loads the lobby itself and does not
    // come through here.
    if (scene != SceneType::Init) Refuse(scene);
    Restart();
}

Task<> LoginSceneBootstrap::Run() {
    co_await VersionChecker();
    co_await Login();

    // Measured from the clock without its delta, since one set by an earlier sign-in would
    // otherwise be counted into the new one.
    const int64_t delta = co_await _serverTime->Update(TimeUtils::UnixNowMsNoDelta());
    StopIfLeft();
    TimeUtils::SetDelta(delta);

    _windows->GetOrSpawn<PostersWindow>();
    co_await SceneLoader::LoadSceneAsync(LobbyArgs{_container});
}

Task<> LoginSceneBootstrap::VersionChecker() {
    const std::string latest = (co_await _login->CheckVersion()).version.value_or("");
    StopIfLeft();
    if (latest.empty()) co_return;

    // The client's own version has to parse, as value() throws otherwise. A server version that
    // does not parse only logs a warning and lets the player on.
    const Version client = Version::Parse(_projectConfig->Version()).value();
    const auto server = Version::Parse(latest);
    if (!server) co_return Log<LoginSceneBootstrap>::Warn(Format("Cannot read the server's version \"{0}\"", latest));
    // Major is compared before minor. For client 2.4, server 2.3 or 2.4 passes silently, 2.5
    // offers the update and 3.0 requires it.
    if (*server <= client) co_return;

    const Promise<bool> goOn;
    // Leaving the scene completes the promise too, so the wait below cannot outlast the scene;
    // StopIfLeft then ends the sequence.
    const auto onLeaving = Token().Register([goOn] { goOn.Set(false); });
    if (server->Major > client.Major) {
        // This window is not given the promise, so with an old major version the wait ends only
        // when the scene is left.
        _windows->Spawn<UpdateRequiredWindow>()->Init(latest);
    } else {
        _windows->Spawn<UpdateAvailableWindow>()->Init(latest, goOn);
    }
    co_await goOn.GetTask();
    StopIfLeft();
}

Task<> LoginSceneBootstrap::Login() {
    // A saved token is tried only before it expires. If the server refuses it, the player gets the
    // sign-in window below.
    if (const ExpiringToken token = _token->Token().OfThisServer(); TimeUtils::UnixNowMs() < token.ExpiringTime) {
        const auto error = co_await _login->SignInToken(token.Token.value_or(""));
        StopIfLeft();
        if (!error) co_return;
    }

    _windows->DestroyIfOpen<PostersWindow>();
    // Shared with the window's callback, which may still be held after leaving the scene has ended
    // this wait.
    const auto played = std::make_shared<TaskTrigger<>>();
    _windows->Spawn<NoLogedInWindow>()->Init([played] { played->Set(); });
    co_await played->Wait(Token());
    StopIfLeft();
    _windows->DestroyIfOpen<NoLogedInWindow>();
}
