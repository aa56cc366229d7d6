#pragma once

#include <filesystem>
#include <string>

namespace standins {

/// Installs the test ads, the test store and the recording services for this run, before its first scene. Their files
/// go into "services" in the data folder. Watched ads are reported to `adCallbackUrl`: see LocalServer.
void InstallSdkStandIns(const std::filesystem::path& dataFolder, std::string adCallbackUrl);

} // namespace standins
