#include "foundation/storage/prefs_extra.h"

#include "engine/core/format.h"

std::string PrefsExtra::ComposeKey(std::string_view key, std::string_view typeName) {
    return engine::Format("{0}_{1}_{2}", key, typeName, "Extra69");
}
