#include "engine/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <functional>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace engine {
namespace {

template <std::floating_point Real>
std::string Digits(Real value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char text[400];
    return {text, std::to_chars(text, std::end(text), value == 0 ? 0 : value, std::chars_format::fixed).ptr};
}

std::string Digits(const BigInteger& value) {
    return value.ToString();
}

struct NumberPattern {
    size_t leastWhole = 1;
    size_t leastDecimals = 0;
    size_t mostDecimals = 0;
};

NumberPattern ParsePattern(std::string_view pattern) {
    if (pattern.starts_with('F')) {
        const size_t decimals = ParseNumber<uint8_t>(pattern.substr(1)).value_or(2);
        return {1, decimals, decimals};
    }
    if (pattern.find_first_not_of("0#.") != pattern.npos) {
        throw FormatError("Unknown number pattern " + std::string(pattern));
    }
    const size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view decimals = pattern.substr(std::min(point + 1, pattern.size()));
    const auto zeros = [](std::string_view part) { return static_cast<size_t>(std::ranges::count(part, '0')); };
    return {zeros(pattern.substr(0, point)), zeros(decimals), decimals.size()};
}

void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') return void(++*digit);
        *digit = '0';
    }
    digits.insert(0, "1");
}

/// Rounds the decimal text rather than the binary value, so that 1.005f shows as the 1.01 a reader expects.
std::string ApplyPattern(std::string_view number, NumberPattern pattern) {
    if (number.find_first_of("NI") != number.npos) return std::string(number);
    const bool negative = number.starts_with('-');
    if (negative) number.remove_prefix(1);

    const size_t point = std::min(number.find('.'), number.size());
    std::string digits = Replace(number, ".", "");
    digits.resize(point + pattern.mostDecimals + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) Increment(digits);

    std::string whole = digits.substr(0, digits.size() - pattern.mostDecimals);
    std::string decimals = digits.substr(whole.size());
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < pattern.leastWhole) whole.insert(0, pattern.leastWhole - whole.size(), '0');
    while (decimals.size() > pattern.leastDecimals && decimals.back() == '0') decimals.pop_back();

    const bool zero = digits.find_first_not_of('0') == digits.npos;
    return (negative && !zero ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

/// Replaces each run of a letter that `field` knows by its value, padded to the run's length.
std::string FillFields(std::string_view pattern, const std::function<std::optional<int64_t>(char)>& field) {
    std::string result;
    bool quoted = false;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        size_t run = 1;
        if (letter == '\'') {
            quoted = !quoted;
        } else if (const auto value = quoted ? std::nullopt : field(letter)) {
            run = std::min(pattern.find_first_not_of(letter), pattern.size());
            result += ApplyPattern(std::to_string(*value), {.leastWhole = run});
        } else if (letter != '\\') {
            result += letter;
        }
        pattern.remove_prefix(run);
    }
    return result;
}

/// Places the point in significant digits whose first stands at 10^exponent.
std::string PlaceDecimalPoint(std::string digits, int exponent) {
    const int whole = exponent + 1;
    if (whole <= 0) return "0." + std::string(static_cast<size_t>(-whole), '0') + digits;
    const auto point = static_cast<size_t>(whole);
    if (point >= digits.size()) return digits + std::string(point - digits.size(), '0');
    return digits.insert(point, ".");
}

} // namespace

std::string SignificantText(float value) {
    if (!std::isfinite(value) || value == 0) return Digits(value);
    constexpr size_t kMostDigits = 7;
    // Every digit of the float's exact value, as "-d.ddd...e+XX", so that only a true half rounds up.
    char text[160];
    const std::string_view exact(
        text, std::to_chars(text, std::end(text), static_cast<double>(value), std::chars_format::scientific, 120).ptr);
    const size_t e = exact.find('e');
    std::string_view mantissa = exact.substr(0, e), power = exact.substr(e + 1);
    if (value < 0) mantissa.remove_prefix(1);
    if (power.starts_with('+')) power.remove_prefix(1);
    int exponent = ParseNumber<int>(power).value_or(0);

    std::string digits = Replace(mantissa, ".", "");
    const bool roundsUp = digits[kMostDigits] >= '5';
    digits.resize(kMostDigits);
    if (roundsUp) Increment(digits);
    // 9999999|5 carries into a new leading digit.
    if (digits.size() > kMostDigits) {
        digits.pop_back();
        ++exponent;
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return (value < 0 ? "-" : "") + PlaceDecimalPoint(std::move(digits), exponent);
}

std::string FormatArg::ToText(std::string_view pattern) const {
    return std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::same_as<T, std::string>) {
                return value;
            } else {
                return pattern.empty() ? Digits(value) : ApplyPattern(Digits(value), ParsePattern(pattern));
            }
        },
        _value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        const bool doubled = (c == '{' || c == '}') && at + 1 < pattern.size() && pattern[at + 1] == c;
        if (doubled || c != '{') {
            result += c;
            at += doubled;
            continue;
        }
        const size_t close = pattern.find('}', at);
        const std::string_view placeholder = pattern.substr(at + 1, close - at - 1);
        const size_t colon = placeholder.find(':');
        const auto index = ParseNumber<size_t>(placeholder.substr(0, colon));
        if (close == pattern.npos || !index || *index >= args.size()) {
            throw FormatError("Bad placeholder in \"" + std::string(pattern) + "\"");
        }
        result += args[*index].ToText(colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
        at = close;
    }
    return result;
}

std::string FormatDuration(int64_t milliseconds, std::string_view pattern) {
    const int64_t seconds = std::abs(milliseconds / 1000);
    return FillFields(pattern, [&](char letter) -> std::optional<int64_t> {
        switch (letter) {
            case 'd': return seconds / 86400;
            case 'h': return seconds / 3600 % 24;
            case 'm': return seconds / 60 % 60;
            case 's': return seconds % 60;
            default: return std::nullopt;
        }
    });
}

std::string FormatDate(int64_t unixMs, std::string_view pattern) {
    const std::time_t seconds = unixMs / 1000;
    std::tm date{};
    gmtime_r(&seconds, &date);
    return FillFields(pattern, [&](char letter) -> std::optional<int64_t> {
        switch (letter) {
            case 'y': return date.tm_year + 1900;
            case 'M': return date.tm_mon + 1;
            case 'd': return date.tm_mday;
            case 'H': return date.tm_hour;
            case 'h': return (date.tm_hour + 11) % 12 + 1;
            case 'm': return date.tm_min;
            case 's': return date.tm_sec;
            case 'f': return unixMs % 1000;
            default: return std::nullopt;
        }
    });
}

} // namespace engine
