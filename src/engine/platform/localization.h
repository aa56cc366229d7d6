#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

/// Texts by key, from every file in assets/translations/. A row is a key, its English and its Spanish text, separated
/// by tabs; "\n" is a line break and a row that begins with "#" a comment. A missing Spanish text falls back to
/// English.
namespace engine::Localization {

/// "English" and "Spanish".
std::span<const std::string_view> Languages();
const std::string& Language();
/// A language that is not in the list is ignored.
void SetLanguage(std::string_view language);
Signal<>& LanguageChanged();

std::optional<std::string> Find(std::string_view key);
std::string Translate(std::string_view key, std::string_view fallback);
/// Falls back to the key itself.
std::string Translate(std::string_view key);

} // namespace engine::Localization
