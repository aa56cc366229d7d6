#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// Copies of a device's data folder, and of the bundled server's, taken between frames: launching from a copy is
/// starting the game again after it was killed at that frame, with the server as it stood then.
///
/// A copy whose device folder holds what an earlier copy's held is not kept again, since a launch would find the same,
/// so that a test which takes one every frame launches only what can differ.
class DataSnapshots {
public:
    /// The device folder and the server folder lie in `root`; the copies go there too, named after the device.
    DataSnapshots(std::filesystem::path root, std::string device, std::string server = "server");
    DataSnapshots(const DataSnapshots&) = delete;
    ~DataSnapshots();

    /// The device name to launch, which may be an earlier copy's.
    std::string Take();
    /// The copies in the order taken, each once.
    const std::vector<std::string>& Distinct() const { return _distinct; }
    int Taken() const { return _taken; }
    /// Puts the server's folder back as it stood at that copy; the server must be stopped.
    void RestoreServer(const std::string& copy) const;

    /// Replaces `to` with a copy of `from`, as a kill leaves it: SQLite's shared-memory index is left out.
    static void Copy(const std::filesystem::path& from, const std::filesystem::path& to);
    /// What a launch reads from a data folder that no running game holds: the preferences by key, and every other
    /// file by its path.
    static std::map<std::string, std::string> Contents(const std::filesystem::path& folder);

private:
    std::filesystem::path _root;
    std::string _device, _server;
    std::map<std::map<std::string, std::string>, std::string> _byContents;
    std::vector<std::string> _distinct;
    int _taken = 0;
};
