/*
 * Resolves asset names against one folder, which is searched for on first use and then remembered
 * in global state. SetFolder replaces it at any time.
 */
#include "engine/core/assets.h"

#include <algorithm>

#include "engine/core/global.h"

namespace engine::Assets {
namespace {

namespace fs = std::filesystem;

struct Location {
    fs::path folder;
};

fs::path FindFolder() {
    // From /opt/game/bin it tries that folder, /opt/game and /opt. It stops at the root, whose
    // parent is itself.
    for (fs::path place = ProgramFolder(); place.has_relative_path(); place = place.parent_path()) {
        if (fs::is_directory(place / "assets")) return place / "assets";
    }
    throw FileError("There is no assets folder beside or above " + ProgramFolder().string());
}

} // namespace

const fs::path& Folder() {
    fs::path& folder = Global<Location>().folder;
    if (folder.empty()) folder = FindFolder();
    return folder;
}

void SetFolder(fs::path folder) {
    // Checked before storing, so a failed call leaves the earlier folder in place.
    if (!fs::is_directory(folder)) throw FileError("There is no assets folder at " + folder.string());
    Global<Location>().folder = std::move(folder);
}

fs::path PathOf(std::string_view name) {
    return Folder() / name;
}

std::string ReadText(std::string_view name) {
    return ReadFile(PathOf(name));
}

std::vector<std::string> List(std::string_view folder) {
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(PathOf(folder), error)) {
        // The folder stays in the name, so a result can be passed straight to ReadText or Load.
        if (entry.is_regular_file()) names.push_back(fs::path(folder) / entry.path().filename());
    }
    if (error) throw FileError("Cannot list " + PathOf(folder).string() + ": " + error.message());
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

} // namespace engine::Assets
