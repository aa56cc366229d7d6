/*
 * Ties six scene types to the functions that build their objects. RegisterScenes hands the
 * builders to the engine, and a scene's objects come into being when its builder runs. The Init
 * builder is the largest: it creates the Bootstrapper, fills its configuration from the asset
 * files and the launch settings, and attaches the components it works with. The login and lobby
 * builders create little more than a handler, which gets its services by injection when the scene
 * is entered.
 */
#include "startup/scenes/scene_list.h"

#include "devtools/debug_menu/debug_menu.h"
#include "devtools/test_bench/test_utils.h"
#include "engine/core/assets.h"
#include "engine/scene/scenes.h"
#include "minigame/ui/scene/templates.h"
#include "region_view/previews/preview_generator.h"
#include "services/hooks/push_messaging_initialization.h"
#include "standins/server/local_server.h"
#include "startup/bootstrapper.h"
#include "startup/scenes/competitions_scene.h"
#include "startup/scenes/lobby_scene_bootstrap.h"
#include "startup/scenes/login_scene_bootstrap.h"
#include "startup/scenes/region_scene_bootstrap.h"

namespace {

void Configure(Bootstrapper& bootstrapper, const LaunchSettings& settings) {
    bootstrapper._projectConfig = std::make_shared<ProjectConfig>(ProjectConfig::Load());
    // The launch settings can turn the debug menu on, but cannot turn it off where the project's
    // config has it on.
    bootstrapper._projectConfig->_debugMenu |= settings.debugMenu;

    auto& link = bootstrapper._webSocketExchangerConfig;
    // Replaces the whole config, so the project config and the server chosen at launch must be set
    // after it; set earlier, they would be overwritten.
    link = engine::Assets::Load<WebSocketExchangerConfig>("config/server.json");
    link._config = bootstrapper._projectConfig;
    link.UseServer(settings.serverUrl, settings.serverName);

    bootstrapper._products =
        std::make_shared<ClientProductCatalog>(engine::Assets::Load<ClientProductCatalog>("catalogs/products.json"));
}

// SceneBootstrap::Restart loads the Init scene again, so this can run several times in one launch,
// each time making a new Bootstrapper from the same settings.
void BuildInit(const LaunchSettings& settings) {
    SceneObject& host = SceneObject::Create("Bootstrapper");
    auto& bootstrapper = host.Add<Bootstrapper>();
    Configure(bootstrapper, settings);

    bootstrapper._windowsRootTemplate = WindowRoot::DefaultTemplate();
    bootstrapper._eventReportTemplate = [](Component& reporter) { reporter.Node().SetName("EventReport"); };
    bootstrapper._eventsProvider = host.Add<EngineEventsProvider>();
    bootstrapper._connectionRefresher = host.Add<ConnectionRefresher>();
    bootstrapper._music = host.AddChild("Music").Add<Core::Sounds::MusicPlayer>();
    BuildMusicPlayer(*bootstrapper._music);

    const Json keys = engine::Assets::Load("config/services.json");
    bootstrapper._mediation = host.Add<MediationInstance>();
    // Both platforms' keys are filled in, whichever platform the game runs on.
    bootstrapper._mediation->_androidAppKey = keys["adsAndroidAppKey"].AsString();
    bootstrapper._mediation->_iosAppKey = keys["adsIosAppKey"].AsString();
    bootstrapper._rewardedVideo = host.Add<MediationRewardedVideo>();
    bootstrapper._attributionAnalytics = host.Add<AttributionAnalytics>();
    bootstrapper._attributionAnalytics->_apiKey = keys["attributionApiKey"].AsString();
    // The bootstrapper keeps no reference to this one; being on the host is enough to hold it.
    host.Add<PushMessagingInitialization>();

    auto& testUtils = host.Add<TestUtils>();
    bootstrapper._testUtils = testUtils;
    // The menu takes the test tools, so they are added before it. This call is made whatever the
    // _debugMenu flag says.
    bootstrapper._debugMenu = DebugMenu::AddDebugMenu(host, testUtils);
    bootstrapper._soundSwitch = host.Add<kit::SoundSwitch>();

    using namespace Core::AdaptivePerfomance;
    bootstrapper._perfomanceUpdate = host.Add<PerfomanceUpdate>();
    bootstrapper._perfomanceStep = host.Add<PerfomanceStep>();
    // The meter is given to the step that uses it, not to the bootstrapper.
    bootstrapper._perfomanceStep->_meter = host.Add<PerformanceMeter>();
}

void BuildLogin() {
    SceneObject::Create("Login").Add<LoginSceneBootstrap>();
}

void BuildLobby() {
    SceneObject& root = SceneObject::Create("Lobby");
    // The lobby has its own preview generator below its root, separate from the one the region
    // scene builds.
    root.Add<LobbySceneBootstrap>()._previewGenerator = PreviewGenerator::AddTo(root);
}

/// Its connectivity check asks the game's own server, so that a local game needs no internet.
void BuildEmberfold(const LaunchSettings& settings) {
    Emberfold::BuildScene(standins::LocalServer::ConnectivityUrl(settings.serverUrl));
}

void Register(SceneType scene, std::function<void()> build) {
    // The engine's registry knows a scene by a plain number, for which the enum's own value
    // serves, and by a name.
    engine::Scenes::Register(static_cast<int>(scene), ToText(scene), std::move(build));
}

} // namespace

void RegisterScenes(const LaunchSettings& settings) {
    // Settings are captured by value because the builder runs after RegisterScenes has returned,
    // when the caller's object may be gone.
    Register(SceneType::Init, [settings] { BuildInit(settings); });
    Register(SceneType::Login, BuildLogin);
    Register(SceneType::Lobby, BuildLobby);
    Register(SceneType::Region, BuildRegionScene);
    Register(SceneType::Competitions, BuildCompetitionsScene);
    Register(SceneType::Emberfold, [settings] { BuildEmberfold(settings); });
}
