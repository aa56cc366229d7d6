#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace StringExtentions {

/// Percent-encodes everything but letters, digits and "-_.~"; a space becomes a plus sign.
std::string EscapeUrl(std::string_view text);
/// Appends "?" unless the address has one.
void FormatToPrarametrizedUrl(std::string& url);
/// The data travels as escaped JSON, so a text keeps its quotes.
std::string AddUrlParametr(std::string url, std::string_view name, const engine::Json& data);
std::string AddUrlParametrs(std::string url, const engine::Json::Members& parameters);

/// Knows the Latin, Greek and Cyrillic alphabets.
std::string FirstCharToUpper(std::string_view input);
/// Reads digits and letters as a number in base `n`, without checking them. Throws when they lie outside the text.
int ToDecimal(std::string_view text, int n, int from, int length);
/// Exactly one at sign, and a point somewhere.
bool IsEmail(std::string_view text);

} // namespace StringExtentions
