/*
 * Keeps the synced save in one map in memory that the handles share. Reads look straight into it;
 * a write changes it, marks it unwritten and raises the changed signal, and the text reaches the
 * preferences only when they commit. Replacing the whole map goes the same way and then raises a
 * second signal.
 */
#include "minigame/model/save/override_prefs.h"

#include "foundation/storage/prefs_extra.h"

namespace Emberfold {
namespace {

class SyncedMap final : public Object {
public:
    SyncedMap() {
        try {
            values = FromJson<OverridePrefs<>::Map>(Json::Parse(engine::Preferences::GetString(StorageKey(), "{}")));
        } catch (const engine::JsonError&) {
            // An unreadable save starts afresh.
        }
        // With the purses and the other single values, in one transaction.
        engine::Preferences::BeforeCommit(this, [this] { Write(); });
    }

    void Touch() {
        _unwritten = true;
        changed();
    }

    void Flush() { engine::Preferences::Flush(); }

    OverridePrefs<>::Map values;
    Signal<> changed, overridden;

private:
    // The exchange clears the mark as it reads it, so a commit with no change since the last one
    // skips serializing the map.
    void Write() {
        if (std::exchange(_unwritten, false)) engine::Preferences::SetString(StorageKey(), ToJson(values).Dump());
    }

    static std::string StorageKey() { return PrefsExtra::ComposeKey("dragonsLocalData", "Dictionary`2"); }

    bool _unwritten = false;
};

// A count, not a flag, so that scopes can nest: with two alive, the inner one's end takes 2 to 1
// and Running still holds.
struct ClockDepth {
    int depth = 0;
};

} // namespace

OverridePrefs<>::ClockWork::ClockWork() {
    ++Global<ClockDepth>().depth;
}

OverridePrefs<>::ClockWork::~ClockWork() {
    --Global<ClockDepth>().depth;
}

bool OverridePrefs<>::ClockWork::Running() {
    return Global<ClockDepth>().depth > 0;
}

Signal<>& OverridePrefs<>::Changed() {
    return Global<SyncedMap>().changed;
}

Signal<>& OverridePrefs<>::Overridden() {
    return Global<SyncedMap>().overridden;
}

void OverridePrefs<>::Override(Map entries) {
    Global<SyncedMap>().values = std::move(entries);
    Global<SyncedMap>().Touch();
    Overridden()();
}

const OverridePrefs<>::Map& OverridePrefs<>::Collect() {
    return Global<SyncedMap>().values;
}

void OverridePrefs<>::Flush() {
    Global<SyncedMap>().Flush();
}

// The pointer leads into the shared map, so it must not be kept across Override, which replaces
// the contents.
const Json* OverridePrefs<>::TryGetValue() const {
    const auto found = Collect().find(_key);
    return found == Collect().end() ? nullptr : &found->second;
}

void OverridePrefs<>::SetValue(Json entry) const {
    Global<SyncedMap>().values[_key] = std::move(entry);
    Global<SyncedMap>().Touch();
}

void OverridePrefs<>::ReportMalformed(const engine::JsonError& error) const {
    Console::Error(Format("The save entry {0} is malformed: {1}", _key, error.what()));
}

} // namespace Emberfold
