/*
 * Turns big integers into short texts for amounts and times, and scales them by fractions. Values
 * stay in integer arithmetic until few enough digits are left for a float or double, so size alone
 * does not cost precision or overflow. Fractions are first turned into whole thousandths, and
 * times into an int of seconds, with a limit above which they read "Infinity".
 */
#include "foundation/utility/big_integer_extentions.h"

#include "engine/core/format.h"
#include "engine/core/math.h"

namespace BigIntegerExtentions {
namespace {

constexpr int kStep = 1000;
constexpr std::string_view kUnits[] = {"", "K", "M", "B", "T"};
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// A group is a power of a thousand: 0 has no suffix, 2 is "M", 5 is the first past the table and
// gives "AA", 6 gives "AB" and 31 gives "BA".
std::string Suffix(int group) {
    if (group < std::ssize(kUnits)) return std::string(kUnits[group]);
    const int beyond = group - static_cast<int>(std::size(kUnits));
    return {static_cast<char>('A' + beyond / 26 % 26), static_cast<char>('A' + beyond % 26)};
}

/// Nothing for a time too long to tell.
std::optional<int> WholeSeconds(const BigInteger& value, bool inMilliseconds) {
    // The largest int serves as the mark for a value that does not fit, so that exact number of
    // seconds also counts as too long.
    const int seconds = (inMilliseconds ? value / 1000 : value).ToInt();
    return seconds == std::numeric_limits<int>::max() ? std::nullopt : std::optional(seconds);
}

int Thousandths(float factor) {
    return engine::RoundToInt(factor * 1000);
}

} // namespace

std::string Format(const BigInteger& value) {
    // Negative values read "0" too.
    if (value < 1) return "0";
    // 1,234,567 has 7 digits, so its group is 6 / 3 = 2, which is "M".
    const int group = (Length(value) - 1) / 3;
    if (group == 0) return value.ToString();
    // Divides by one step less than the group, which leaves four to six digits for the double:
    // 1,234,567 / 1000 = 1234, then 1234 / 1000 = 1.234, shown as "1.23".
    const double mantissa = (value / BigInteger::Pow(kStep, group - 1)).ToDouble() / kStep;
    return engine::ToText(mantissa, "0.00") + Suffix(group);
}

std::string FormatTime(const BigInteger& value, bool inMilliseconds) {
    const auto seconds = WholeSeconds(value, inMilliseconds);
    if (!seconds) return "Infinity";
    // Days and hours are rounded to the nearest, so 37 hours reads "2d"; minutes below are cut, so
    // 3,599 seconds reads "59m".
    if (*seconds >= kDay) return engine::Format("{0}d", engine::RoundToInt(static_cast<double>(*seconds) / kDay));
    if (*seconds >= kHour) return engine::Format("{0}h", engine::RoundToInt(static_cast<double>(*seconds) / kHour));
    if (*seconds >= kMinute) return engine::Format("{0}m", *seconds / kMinute);
    return engine::Format("{0}s", *seconds % kMinute);
}

std::string FormatTimeLong(const BigInteger& value, bool inMilliseconds, bool days, bool hours, bool minutes,
                           bool seconds) {
    const auto total = WholeSeconds(value, inMilliseconds);
    if (!total) return "Infinity";
    std::string text;
    if (days) text += engine::Format("{0}d", *total / kDay);
    // Whole days are taken out even when they are not shown: 90,061 seconds gives 1h here, not
    // 25h.
    if (hours) text += engine::Format(" {0}h", *total % kDay / kHour);
    if (minutes) text += engine::Format(" {0:00}m", *total % kHour / kMinute);
    if (seconds) text += engine::Format(" {0:00}s", *total % kMinute);
    return text;
}

float Normalize(const BigInteger& value, const BigInteger& length) {
    if (value > length) return 1;
    // Cuts both numbers by the same power of ten, so that the length keeps three digits and fits a
    // float. For 61,728 of 123,456 the scale is 1000, and 61 / 123 gives about 0.496.
    const BigInteger scale = length > kStep ? BigInteger::Pow(10, Length(length) - 3) : 1;
    return (value / scale).ToFloat() / (length / scale).ToFloat();
}

int Length(const BigInteger& value) {
    return value <= 0 ? 1 : static_cast<int>(value.ToString().size());
}

BigInteger Abs(const BigInteger& value) {
    return value.Abs();
}

BigInteger Lerp(const BigInteger& a, const BigInteger& b, float t) {
    // Multiplies before dividing, since a difference below 1000 would otherwise vanish: from 100
    // to 200 at 0.25 it is 100 + 100 * 250 / 1000 = 125.
    return a + (b - a) * std::clamp(Thousandths(t), 0, 1000) / 1000;
}

BigInteger Multiply(const BigInteger& value, float factor) {
    // The division drops the fraction: 7 times 1.5 is 7 * 1500 / 1000 = 10. A factor that rounds
    // to zero thousandths gives 0.
    return value * Thousandths(factor) / 1000;
}

} // namespace BigIntegerExtentions
