#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/json_mapping.h"

/// The game's data files, named by their path below assets/. Failures throw FileError.
namespace engine::Assets {

/// Unless one was set for this run, the nearest "assets" beside or above the program.
const std::filesystem::path& Folder();
void SetFolder(std::filesystem::path folder);

std::filesystem::path PathOf(std::string_view name);
std::string ReadText(std::string_view name);
/// The names of the files in a sub-folder, sorted.
std::vector<std::string> List(std::string_view folder);

/// Reads a JSON file into records; an error names the file and the place in it.
template <class T = Json>
T Load(std::string_view name) {
    try {
        return FromJson<T>(Json::Parse(ReadText(name)));
    } catch (const JsonError& error) {
        throw FileError(std::string(name) + ": " + error.what());
    }
}

} // namespace engine::Assets
