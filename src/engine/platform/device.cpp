/*
 * Answers questions about the device from one global State, which starts out as an English Android
 * device with a random identifier. UseDataFolder swaps that for an identifier kept on disk.
 * ConnectToDesktop takes the language from the system and lets the clipboard and links reach it
 * through SDL; before that, the clipboard stays in memory and OpenUrl only signals.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace engine::Device {
namespace {

namespace fs = std::filesystem;

struct State {
    fs::path dataFolder;
    std::string identifier = NewGuid();
    Platform platform = Platform::Android;
    SystemLanguage language = SystemLanguage::English;
    bool onDesktop = false;
    std::string clipboard;
    Signal<std::string_view> urlOpened;
};

/// In the order of SystemLanguage.
constexpr std::string_view kLanguageCodes[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                               "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                               "id", "it", "ja", "ko", "lv", "lt", "nb", "pl", "pt", "ro",
                                               "ru", "hr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
constexpr std::string_view kUrlSchemes[] = {"https://", "http://", "mailto:", "market://", "itms-apps://"};

SystemLanguage DesktopLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    // SDL lists the locales by preference, and only the first is considered.
    if (!locales || !locales->language) return SystemLanguage::English;
    const auto code = std::ranges::find(kLanguageCodes, locales->language);
    // The position in the table is the enum's value: "fr" is at 14. A code added or moved in one
    // must be added or moved in the other.
    return code == std::end(kLanguageCodes) ? SystemLanguage::Unknown
                                            : static_cast<SystemLanguage>(code - std::begin(kLanguageCodes));
}

} // namespace

void UseDataFolder(const fs::path& folder) {
    State& state = Global<State>();
    std::error_code ignored;
    // Only a newly created folder is restricted; one that already exists keeps its permissions.
    if (fs::create_directories(folder, ignored)) fs::permissions(folder, fs::perms::owner_all, ignored);

    const fs::path file = folder / "device-id";
    // Trimmed, so that a line break at the end of the file does not become part of the identifier.
    // A missing or blank file leads to a new one.
    std::string identifier = fs::exists(file, ignored) ? std::string(Trim(ReadFile(file))) : "";
    if (identifier.empty()) {
        identifier = NewGuid();
        WriteFileAtomically(file, identifier);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ignored);
    }
    // The state changes last, so an exception while reading or writing leaves the old folder and
    // identifier together.
    state.dataFolder = folder;
    state.identifier = std::move(identifier);
}

const fs::path& DataFolder() {
    return Global<State>().dataFolder;
}

void ConnectToDesktop() {
    Global<State>().onDesktop = true;
    SetLanguage(DesktopLanguage());
}

const std::string& UniqueIdentifier() {
    return Global<State>().identifier;
}

std::string Model() {
    return std::string(SDL_GetPlatform()) + " desktop";
}

std::string Name() {
    // Zero-filled and offered one byte short, so the name is terminated even if it gets cut off.
    char name[256] = {};
    return gethostname(name, sizeof name - 1) == 0 ? name : Model();
}

Platform CurrentPlatform() {
    return Global<State>().platform;
}

void SetPlatform(Platform platform) {
    Global<State>().platform = platform;
}

bool IsMobile() {
    return CurrentPlatform() != Platform::Editor;
}

SystemLanguage Language() {
    return Global<State>().language;
}

void SetLanguage(SystemLanguage language) {
    Global<State>().language = language;
}

std::string Clipboard() {
    const State& state = Global<State>();
    if (!state.onDesktop) return state.clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(std::string_view text) {
    State& state = Global<State>();
    // Stored first on the desktop too, since SDL needs a terminated string and a view need not be
    // one.
    state.clipboard = text;
    if (state.onDesktop) SDL_SetClipboardText(state.clipboard.c_str());
}

void OpenUrl(std::string_view url) {
    if (std::ranges::none_of(kUrlSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        return Console::Warn("Refused to open an address that is not a web, mail or store link");
    }
    // Signalled before the system is asked, so listeners are told even if opening then fails.
    UrlOpened()(url);
    if (Global<State>().onDesktop && SDL_OpenURL(std::string(url).c_str()) != 0) {
        Console::Warn(std::string("The link could not be opened: ") + SDL_GetError());
    }
}

Signal<std::string_view>& UrlOpened() {
    return Global<State>().urlOpened;
}

} // namespace engine::Device
