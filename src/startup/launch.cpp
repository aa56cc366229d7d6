#include "startup/launch.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "standins/sdk/install.h"
#include "standins/server/local_server.h"
#include "startup/scenes/scene_list.h"
#include "startup/scenes/tool_scenes.h"

void Launch(const LaunchSettings& settings) {
    engine::Device::UseDataFolder(settings.dataFolder);
    if (settings.toolScene) return OpenToolScene(settings);

    engine::Preferences::Open(settings.dataFolder / "preferences.db");
    standins::InstallSdkStandIns(settings.dataFolder, standins::LocalServer::AdCallbackUrl(settings.serverUrl));

    RegisterScenes(settings);
    engine::Scenes::Load(static_cast<int>(SceneType::Init)).Detach();
}
