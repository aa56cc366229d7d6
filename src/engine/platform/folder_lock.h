#pragma once

#include <filesystem>

namespace engine {

/// Claims a data folder for this process, creating it readable by its owner only. The system lifts the claim when
/// the process ends, however it ends.
class FolderLock {
public:
    /// Throws FileError when the folder cannot be made or another process holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

} // namespace engine
