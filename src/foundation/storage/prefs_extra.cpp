/*
 * Builds the preference keys and logs what a read had to leave out; GetObject uses the first
 * before it reads and the second after.
 */
#include "foundation/storage/prefs_extra.h"

#include "engine/core/format.h"
#include "foundation/log/log.h"

namespace {

struct PreferencesTag {
    LOG_TAG("PrefsExtra");
};

} // namespace

// The type is part of the key, so an int and a float under one name are separate entries. Changing
// this pattern cuts off everything already stored.
std::string PrefsExtra::ComposeKey(std::string_view key, std::string_view typeName) {
    return engine::Format("{0}_{1}_{2}", key, typeName, "Extra69");
}

void PrefsExtra::NameLeftOut(std::string_view trueKey, const std::vector<ReadableRows::LeftOut>& leftOut) {
    for (const auto& [place, why] : leftOut) {
        Log<PreferencesTag>::Warn(
            engine::Format("The stored \"{0}\" leaves out its {1}, which cannot be read: {2}", trueKey, place, why));
    }
}
