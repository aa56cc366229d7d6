#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// What one run of the game is told about its surroundings.
struct LaunchSettings {
    std::filesystem::path dataFolder;
    std::string serverUrl;
    /// Whose sessions the device keeps; the address when empty. The hosted server's port changes from run to run.
    std::string serverName;
    /// On top of the configuration's own flag.
    bool debugMenu = false;
    /// A developer tool's scene to open instead of the game.
    std::optional<std::string> toolScene;
};

/// Opens the device's data, installs the stand-ins for the phone's services, lists the scenes and loads the first.
/// The game then runs as the Runtime is stepped.
void Launch(const LaunchSettings& settings);
