#include "engine/core/files.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace engine {

std::string ReadFile(const std::filesystem::path& path) {
    // A folder opens as a stream that reads nothing.
    if (std::filesystem::is_directory(path)) throw FileError("Cannot read " + path.string() + ": Is a directory");
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw FileError("Cannot read " + path.string() + ": " + std::strerror(errno));
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    const std::string draft = path.string() + ".new";
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(draft.c_str(), "wb"), &std::fclose);
    const bool written = file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
                         std::rename(draft.c_str(), path.c_str()) == 0;
    if (written) return;

    const std::string reason = std::strerror(errno);
    if (file) std::remove(draft.c_str());
    throw FileError("Cannot write " + path.string() + ": " + reason);
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace engine
