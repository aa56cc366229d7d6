/*
 * Builds query strings from JSON values and offers small text helpers for capitals, numbers in a
 * base and e-mail addresses. AddUrlParametrs runs each member through AddUrlParametr, which
 * ensures the question mark, picks the separator and appends the escaped dump. The functions share
 * no state.
 */
#include "foundation/utility/string_extentions.h"

#include <algorithm>
#include <cctype>

#include "engine/core/text.h"

namespace StringExtentions {
namespace {

// The listed small letters lie 32 above their capitals; Cyrillic ѐ to џ lie 80 above, so U+0450
// becomes U+0400. The gaps between the ranges leave out ÷ and the final ς, which have no capital
// 32 below.
char32_t ToUpper(char32_t letter) {
    constexpr std::pair<char32_t, char32_t> kSmallLetters[] = {{U'a', U'z'}, {U'à', U'ö'}, {U'ø', U'þ'},
                                                               {U'α', U'ρ'}, {U'σ', U'ω'}, {U'а', U'я'}};
    for (const auto& [first, last] : kSmallLetters) {
        if (first <= letter && letter <= last) return letter - 32;
    }
    return U'ѐ' <= letter && letter <= U'џ' ? letter - 80 : letter;
}

} // namespace

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    constexpr std::string_view kUnreserved = "-_.~";
    std::string escaped;
    for (const unsigned char byte : text) {
        // The test for ASCII comes first so that no locale can pass a byte of a multi-byte
        // character as a letter: "é" becomes "%C3%A9".
        if ((byte < 128 && std::isalnum(byte)) || kUnreserved.find(static_cast<char>(byte)) != std::string_view::npos) {
            escaped += static_cast<char>(byte);
        } else if (byte == ' ') {
            escaped += '+';
        } else {
            escaped += {'%', kHex[byte / 16], kHex[byte % 16]};
        }
    }
    return escaped;
}

void FormatToPrarametrizedUrl(std::string& url) {
    if (url.find('?') == std::string::npos) url += '?';
}

std::string AddUrlParametr(std::string url, std::string_view name, const engine::Json& data) {
    FormatToPrarametrizedUrl(url);
    // The call above leaves the address non-empty, so back() is valid. "a" grows to "a?x=1" and
    // then to "a?x=1&y=2".
    if (url.back() != '?') url += '&';
    return url.append(name).append("=").append(EscapeUrl(data.Dump()));
}

std::string AddUrlParametrs(std::string url, const engine::Json::Members& parameters) {
    for (const auto& [name, data] : parameters) url = AddUrlParametr(std::move(url), name, data);
    return url;
}

std::string FirstCharToUpper(std::string_view input) {
    std::u32string letters = engine::DecodeUtf8(input);
    if (!letters.empty()) letters.front() = ToUpper(letters.front());
    return engine::EncodeUtf8(letters);
}

int ToDecimal(std::string_view text, int n, int from, int length) {
    // Unsigned, so that a long run of digits wraps round.
    unsigned result = 0;
    for (int offset = 0; offset < length; ++offset) {
        const auto symbol = static_cast<unsigned char>(text.at(static_cast<size_t>(from) + offset));
        // "1F" in base 16 gives 1, then 1 * 16 + 15 = 31. A length of zero or less reads nothing
        // and gives 0.
        result = result * n + (std::isdigit(symbol) ? symbol - '0' : std::toupper(symbol) - 'A' + 10);
    }
    return static_cast<int>(result);
}

bool IsEmail(std::string_view text) {
    return std::ranges::count(text, '@') == 1 && text.find('.') != std::string_view::npos;
}

} // namespace StringExtentions
