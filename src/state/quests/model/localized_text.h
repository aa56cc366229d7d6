/*
 * Pairs a translation key with the text to fall back on, and compares by both.
 */
#pragma once

#include "engine/core/json_mapping.h"
#include "engine/platform/localization.h"

namespace Core::Quests {

struct LocalizedText {
    std::string Key;
    std::string FallbackText;
    JSON_FIELDS(LocalizedText, Key, FallbackText)

    std::string Text() const { return engine::Localization::Translate(Key, FallbackText); }

    // Both keys are written even when a text is empty: an empty Key with the fallback Hi gives
    // null and Hi.
    engine::Json ToJson() const {
        const auto orNull = [](const std::string& text) { return text.empty() ? engine::Json() : text; };
        return engine::Json::MakeObject({{"Key", orNull(Key)}, {"FallbackText", orNull(FallbackText)}});
    }
    bool operator==(const LocalizedText&) const = default;
};

} // namespace Core::Quests
