/*
 * Claims a folder through an exclusive flock on a descriptor of the folder itself, so no lock file
 * is needed. The descriptor stays open as long as the object lives, and closing it gives up the
 * claim.
 */
#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/files.h"

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    // Programs started from here do not inherit the descriptor, which would otherwise keep the
    // lock alive after this object is gone.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        throw FileError("Cannot use " + folder.string() + ": " + (error ? error.message() : std::strerror(errno)));
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(_descriptor);
        throw FileError("Another game is already running on the data folder " + folder.string());
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

} // namespace engine
