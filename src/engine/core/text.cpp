/*
 * Edits byte strings and converts between UTF-8 and code points. DecodeUtf8 and IsValidUtf8 both
 * read through TakeCodePoint, so they agree on what is valid. Case handling touches ASCII letters
 * alone, which leaves multi-byte characters whole.
 */
#include "engine/core/text.h"

#include <algorithm>

namespace engine {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Takes the first code point off the text; an invalid sequence costs one byte and gives nothing.
std::optional<char32_t> TakeCodePoint(std::string_view& text) {
    // The text must not be empty. Only the lead is removed until the whole sequence has passed, so
    // a bad one costs a single byte.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const size_t trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < trailing) return std::nullopt;

    // Keeps the lead's payload bits. For E2 82 AC, `trailing` is 2 and the mask 0x0F, which gives
    // 2; the loop then makes 0x82 and 0x20AC.
    char32_t point = lead & (0x3F >> trailing);
    for (const char next : text.substr(0, trailing)) {
        if ((next & 0xC0) != 0x80) return std::nullopt;
        point = point << 6 | (next & 0x3F);
    }
    // Refuses overlong forms, such as E0 80 80 for zero, as well as surrogates.
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (point < kLeast[trailing] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
    text.remove_prefix(trailing);
    return point;
}

} // namespace

// Searches only the remaining input, so inserted text is not matched again: `aaa` with `aa` to `b`
// gives `ba`. An empty `from` would match forever without advancing, so the text is returned
// unchanged.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

// Gives one part more than there are separators: `a,,b` gives `a`, an empty part and `b`.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        parts.emplace_back(text.substr(0, at));
    }
    parts.emplace_back(text);
    return parts;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < parts.size(); ++i) result.append(i > 0 ? separator : "").append(parts[i]);
    return result;
}

// The result is a view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlank);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

// A truncated E2 82 becomes two replacement characters, one for each byte.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result += TakeCodePoint(text).value_or(0xFFFD);
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t point : text) {
        // Each threshold passed adds a byte: 0x20AC passes two and becomes E2 82 AC.
        const int trailing = (point >= 0x80) + (point >= 0x800) + (point >= 0x10000);
        result += static_cast<char>(kLead[trailing] | point >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) result += static_cast<char>(0x80 | (point >> (6 * i) & 0x3F));
    }
    return result;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!TakeCodePoint(text)) return false;
    }
    return true;
}

} // namespace engine
