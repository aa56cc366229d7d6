/*
 * Maps the names that `--scene` accepts to builder functions and opens the chosen one. One table
 * serves both the name check and the opening, so a new row is enough for both. Opening a tool
 * first changes the engine's global preferences, input and frame rate, then registers a scene
 * whose callback runs the row's builder with the server address.
 */
#include "startup/scenes/tool_scenes.h"

#include "devtools/level_designer/templates.h"
#include "devtools/quest_editor/quests_editor_bootstrap.h"
#include "devtools/test_bench/web_socket_test.h"
#include "engine/core/assets.h"
#include "engine/core/lookup.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"

namespace {

/// Clear of the game's own scenes.
constexpr int kToolSceneIndex = 100;

struct ToolSettings {
    /// The account that the quest editor signs in to.
    std::string editorDeviceId;
    /// Left empty, the socket test talks to the game server.
    std::string echoAddress;
    JSON_FIELDS(ToolSettings, editorDeviceId, echoAddress)

    static ToolSettings Load() { return engine::Assets::Load<ToolSettings>("config/tools.json"); }
};

void BuildQuestEditor(const std::string& serverUrl) {
    auto link = engine::Assets::Load<WebSocketExchangerConfig>("config/server.json");
    link.UseServer(serverUrl);
    Core::Quests::Tools::BuildQuestEditorScene(std::move(link), ToolSettings::Load().editorDeviceId);
}

void BuildSocketTest(const std::string& serverUrl) {
    const std::string echo = ToolSettings::Load().echoAddress;
    BuildSocketTestScene(echo.empty() ? serverUrl : echo);
}

struct ToolScene {
    std::string_view name;
    void (*build)(const std::string& serverUrl);
};

// The middle lambda captures nothing, so it converts to the plain function pointer; it drops the
// address because its builder takes none.
constexpr ToolScene kToolScenes[] = {
    {"quest-editor", BuildQuestEditor},
    {"level-designer", [](const std::string&) { Emberfold::BuildLevelDesignerScene(); }},
    {"socket-test", BuildSocketTest}};

} // namespace

bool IsToolScene(std::string_view name) {
    return engine::FindBy(kToolScenes, &ToolScene::name, name) != nullptr;
}

void OpenToolScene(const LaunchSettings& settings) {
    const std::string name = settings.toolScene.value();
    const ToolScene* scene = engine::FindBy(kToolScenes, &ToolScene::name, name);
    if (!scene) throw std::invalid_argument("There is no scene " + name);

    // These three settings come before the registration, so the tool's builder cannot run until
    // they are in force.
    engine::Preferences::UseScratchStore();
    engine::Input::SetMouseGestures(false);
    engine::Application::SetTargetFrameRate(60);
    // The callback holds a pointer into the table, which has static storage, and its own copy of
    // the address, so it does not need the settings once this function has returned.
    engine::Scenes::Register(kToolSceneIndex, name, [scene, url = settings.serverUrl] { scene->build(url); });
    engine::Scenes::Load(kToolSceneIndex).Detach();
}
