#include <iostream>

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/driver_leaks.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/main_loop.h"
#include "engine/ui/fonts.h"
#include "standins/server/local_server.h"
#include "startup/launch.h"
#include "startup/options.h"

namespace {

namespace fs = std::filesystem;

constexpr int kExitFailure = 1, kExitUsage = 2;

fs::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "quorvane";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/quorvane";
    throw engine::FileError("HOME is not set, so name a folder for the game's data with --data-dir");
}

void FindAssets(const Options& options) {
    if (options.assetsFolder) engine::Assets::SetFolder(*options.assetsFolder);
    if (!fs::exists(engine::Assets::Folder() / "config")) {
        throw engine::FileError(Format("The game's assets are not in {0}", engine::Assets::Folder().string()));
    }
}

void Play(const Options& options) {
    FindAssets(options);
    const fs::path dataFolder = options.dataFolder ? *options.dataFolder : DefaultDataFolder();
    const engine::FolderLock lock(dataFolder);

    std::optional<standins::LocalServer> server;
    if (!options.server) {
        server.emplace(
            standins::LocalServer::Options{.dataFolder = dataFolder / "server", .cheats = options.debugMenu});
    }

    engine::Display display({.title = "Quorvane", .size = options.size});
    engine::Runtime runtime(engine::SecureRandom());
    engine::Device::ConnectToDesktop();
    // Loaded now, so that a missing font ends the program instead of failing every text.
    static_cast<void>(ui::Fonts::Current());

    engine::Object host;
    if (server) engine::Runtime::EachFrame(engine::Runtime::Phase::Poll, &host, [&server] { server->Poll(); });

    Launch({.dataFolder = dataFolder,
            .serverUrl = server ? server->Url() : *options.server,
            .serverName = server ? "hosted" : "",
            .debugMenu = options.debugMenu,
            .toolScene = options.scene});
    engine::RunMainLoop(display, runtime);
}

int Fail(const std::exception& error, int status) {
    std::cerr << "quorvane: " << error.what() << '\n';
    return status;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options options = Options::Parse(std::vector<std::string_view>(argv + 1, argv + argc));
        if (options.help) {
            std::cout << Options::Usage();
        } else if (options.version) {
            std::cout << "Quorvane " << engine::Application::Version() << '\n';
        } else {
            Play(options);
        }
    } catch (const Options::Error& error) {
        return Fail(error, kExitUsage);
    } catch (const std::exception& error) {
        return Fail(error, kExitFailure);
    }
}
