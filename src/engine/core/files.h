#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A file that is missing, unwritable or wrong inside. The message names it.
struct FileError : std::runtime_error {
    using runtime_error::runtime_error;
};

std::string ReadFile(const std::filesystem::path& path);

/// Either the whole new content is there afterwards, or the old file is untouched and FileError is thrown.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

} // namespace engine
