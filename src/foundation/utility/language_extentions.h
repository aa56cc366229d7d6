#pragma once

#include <string>

#include "engine/platform/system_language.h"

namespace LanguageExtentions {

/// The region code that analytics reports group a language under; "Unknown" for a value that is no language.
std::string ToCountryCode(SystemLanguage language);

} // namespace LanguageExtentions
