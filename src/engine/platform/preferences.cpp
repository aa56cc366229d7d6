/*
 * Keeps text values in memory and copies the changed ones to a database. Gets and sets work on the
 * map in the global Store; each change also notes its key, and the commit in the frame's Commit
 * phase turns the noted keys into rows in one transaction. With no database open the same path
 * runs, but the noted keys are simply dropped.
 */
#include "engine/platform/preferences.h"

#include <map>
#include <set>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/database.h"
#include "engine/scene/runtime.h"

namespace engine::Preferences {
namespace {

namespace fs = std::filesystem;

class Store : public Object {
public:
    Store() {
        Runtime::EachFrame(Runtime::Phase::Commit, this, [this] { Commit(); });
    }
    ~Store() override { Commit(); }

    void Close() {
        // Comes first, while the old database is still there to take the pending values.
        Commit();
        _database.reset();
        _values.clear();
        _changed.clear();
    }

    void Load(const fs::path& file) {
        Close();
        auto database = std::make_unique<Database>(file);
        database->Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        for (auto& row : database->Run("SELECT key, value FROM preferences")) {
            const auto *key = std::get_if<std::string>(&row[0]), *value = std::get_if<std::string>(&row[1]);
            if (key && value) _values[*key] = *value;
        }
        // Taken over only once the rows are read: if opening or reading throws, the local handle
        // is destroyed during unwinding and the store stays empty, without a database.
        _database = std::move(database);
    }

    const std::string* Find(std::string_view key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : &found->second;
    }

    void Set(std::string key, std::string_view value) {
        if (const std::string* old = Find(key); old && *old == value) return;
        _values[key] = value;
        _changed.insert(std::move(key));
    }

    void Erase(std::string key) {
        // The key stays noted although its value is gone; WriteChanges reads that absence as a
        // deletion.
        if (_values.erase(key) > 0) _changed.insert(std::move(key));
    }

    // Erase takes a copy of the key, since the original dies with its map entry.
    void Clear() {
        while (!_values.empty()) Erase(_values.begin()->first);
    }

    /// What could not be written stays pending, and a run of failures is reported once.
    void Commit() {
        // Runs before the emptiness test, because its listeners may set the frame's only changes.
        beforeCommit();
        if (_changed.empty()) return;
        try {
            if (_database) WriteChanges();
            _changed.clear();
            _failing = false;
        } catch (const DatabaseError& error) {
            // Failure, failure, success, failure logs the first and the fourth, as a success
            // resets the flag.
            if (!std::exchange(_failing, true)) Console::Error(std::string("Cannot save preferences: ") + error.what());
        }
    }

    Signal<> beforeCommit;

private:
    void WriteChanges() {
        Database::Transaction transaction(*_database);
        // Only keys are noted, so one that is set three times in a frame is written once, with its
        // last value.
        for (const std::string& key : _changed) {
            if (const std::string* value = Find(key)) {
                _database->Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, *value});
            } else {
                _database->Run("DELETE FROM preferences WHERE key = ?", {key});
            }
        }
        transaction.Commit();
    }

    std::unique_ptr<Database> _database;
    std::map<std::string, std::string, std::less<>> _values;
    std::set<std::string> _changed;
    bool _failing = false;
};

/// Moves the file, with its journal, to the first free name.
std::string SetAside(const std::string& file) {
    std::string target;
    for (int number = 1; target.empty() || fs::exists(target); ++number) {
        target = file + ".damaged-" + std::to_string(number);
    }
    // SQLite finds its side files by the database's name plus a suffix, so they move under the new
    // name too: with x.db.damaged-1 taken, x.db-wal becomes x.db.damaged-2-wal. Left behind, they
    // would be matched with the fresh database.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(file + suffix)) fs::rename(file + suffix, target + suffix);
    }
    return target;
}

} // namespace

void Open(const fs::path& file) {
    try {
        Global<Store>().Load(file);
    } catch (const DamagedDatabaseError&) {
        Console::Warn("The preferences could not be read and were set aside as " + SetAside(file));
        Global<Store>().Load(file);
    }
}

void UseScratchStore() {
    Global<Store>().Close();
}

void Flush() {
    Global<Store>().Commit();
}

void BeforeCommit(Object* owner, std::function<void()> action) {
    Global<Store>().beforeCommit.Add(owner, [action = std::move(action)] { Guarded(action); });
}

bool HasKey(std::string_view key) {
    return Global<Store>().Find(key) != nullptr;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Global<Store>().Find(key);
    return value ? *value : std::string(fallback);
}

void SetString(std::string_view key, std::string_view value) {
    Global<Store>().Set(std::string(key), value);
}

int GetInt(std::string_view key, int fallback) {
    return ParseNumber<int>(GetString(key)).value_or(fallback);
}

void SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void DeleteKey(std::string_view key) {
    Global<Store>().Erase(std::string(key));
}

void DeleteAll() {
    Global<Store>().Clear();
}

} // namespace engine::Preferences
