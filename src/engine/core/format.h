#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/big_integer.h"
#include "engine/core/enum_names.h"

// Texts never depend on the device's locale: the decimal separator is always ".".
namespace engine {

/// A value on its way into a text. Booleans read "True" and "False", named enumerations by name, and reals in their
/// shortest form ("2.5", "10").
class FormatArg {
public:
    FormatArg(std::string text) : _value(std::move(text)) {}
    FormatArg(std::string_view text) : _value(std::string(text)) {}
    FormatArg(const char* text) : _value(std::string(text)) {}
    FormatArg(float value) : _value(value) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(BigInteger value) : _value(std::move(value)) {}
    FormatArg(std::same_as<bool> auto value) : FormatArg(value ? "True" : "False") {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    FormatArg(Integer value) : _value(BigInteger(static_cast<int64_t>(value))) {}
    template <NamedEnum E>
    FormatArg(E value) : _value(EnumName(value)) {}

    /// A number takes a pattern of digits ("0.00", "0.##", ".00", "00") or "F" with optional decimals ("F1").
    /// Halves round away from zero.
    std::string ToText(std::string_view pattern = {}) const;

private:
    std::variant<std::string, BigInteger, float, double> _value;
};

/// A float in plain decimals to at most seven significant digits, without trailing zeros: 1.1f * 3 reads "3.3"
/// where its shortest text is "3.3000002", and 123456789.f reads "123456800". An exact half rounds away from zero.
std::string SignificantText(float value);

/// Fills "{0}" and "{1:0.00}"; "{{" and "}}" are braces. Throws FormatError for a bad placeholder.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

inline std::string ToText(const FormatArg& value, std::string_view pattern = {}) {
    return value.ToText(pattern);
}

/// The parts of a duration by a pattern such as "mm':'ss": d, h, m and s, doubled for two digits, and quoted text.
/// Larger parts that the pattern leaves out are dropped, and so is the sign.
std::string FormatDuration(int64_t milliseconds, std::string_view pattern);

/// A moment in universal time by a pattern of yyyy, MM, dd, HH (24 hours), hh (12 hours), mm, ss and fff.
std::string FormatDate(int64_t unixMs, std::string_view pattern);

} // namespace engine
