/*
 * Copies a device's folder and the server's folder under one root, and drops a device copy that
 * equals an earlier one. Equality is judged on a map of labelled paths and preference keys with
 * their contents, and that map is also the key under which the earlier copy's name is found. The
 * server's folder is copied only for a device state not met before.
 */
#include "support/data_snapshots.h"

#include "engine/core/files.h"
#include "engine/platform/database.h"

namespace fs = std::filesystem;

void DataSnapshots::Copy(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    // With nothing to copy, `to` is left as an empty folder.
    if (!fs::exists(from)) return;
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else if (entry.is_regular_file() && !entry.path().string().ends_with("-shm")) {
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
        }
    }
}

DataSnapshots::DataSnapshots(fs::path root, std::string device, std::string server)
    : _root(std::move(root)), _device(std::move(device)), _server(std::move(server)) {}

DataSnapshots::~DataSnapshots() {
    // A destructor must not throw, so failed removals are passed over.
    std::error_code ignored;
    for (const auto& copy : _distinct) {
        fs::remove_all(_root / copy, ignored);
        fs::remove_all(_root / (copy + "-server"), ignored);
    }
}

std::string DataSnapshots::Take() {
    // With two copies kept of "phone" the next is "phone~3". A dropped copy does not raise the
    // count, so its name is used again.
    const std::string name = _device + "~" + std::to_string(_distinct.size() + 1);
    ++_taken;
    Copy(_root / _device, _root / name);
    auto contents = Contents(_root / name);
    if (const auto equal = _byContents.find(contents); equal != _byContents.end()) {
        fs::remove_all(_root / name);
        return equal->second;
    }
    Copy(_root / _server, _root / (name + "-server"));
    _byContents.emplace(std::move(contents), name);
    _distinct.push_back(name);
    return name;
}

void DataSnapshots::RestoreServer(const std::string& copy) const {
    Copy(_root / (copy + "-server"), _root / _server);
}

std::map<std::string, std::string> DataSnapshots::Contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string path = fs::relative(entry.path(), folder).generic_string();
        // The prefix also covers the database's side files. Its rows are compared instead, as
        // equal rows can lie in files that differ.
        if (path.starts_with("preferences.db")) continue;
        // The "file " and "key " labels keep a file and a preference of the same name apart.
        contents["file " + path] = engine::ReadFile(entry.path());
    }
    if (fs::exists(folder / "preferences.db")) {
        engine::Database database(folder / "preferences.db");
        for (auto& row : database.Run("SELECT key, value FROM preferences")) {
            contents["key " + std::get<std::string>(row[0])] = std::get<std::string>(row[1]);
        }
    }
    return contents;
}
