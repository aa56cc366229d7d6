#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/platform/system_language.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(Platform, Android, IOS, Editor)

/// The phone that the game runs on. On the desktop, each data folder is one device.
namespace Device {

/// Reads the folder's device id, making one on first use. Throws FileError when that cannot be stored.
void UseDataFolder(const std::filesystem::path& folder);
/// Empty until one is in use.
const std::filesystem::path& DataFolder();

/// Lets the run reach the real clipboard, browser and locale. Until then they are only simulated, as tests need.
void ConnectToDesktop();

/// A guest signs in with this alone, so it must never be logged. Without a data folder it lasts for one run.
const std::string& UniqueIdentifier();
std::string Model();
std::string Name();

/// Android unless another was chosen.
Platform CurrentPlatform();
void SetPlatform(Platform platform);
bool IsMobile();

SystemLanguage Language();
void SetLanguage(SystemLanguage language);

std::string Clipboard();
void SetClipboard(std::string_view text);

/// Hands a web, mail or store address to the system. Anything else is refused with a warning.
void OpenUrl(std::string_view url);
Signal<std::string_view>& UrlOpened();

} // namespace Device
} // namespace engine
