#include "foundation/utility/text_formatting.h"

#include "engine/prelude.h"
#include "foundation/utility/big_integer_extentions.h"

namespace Core::TextFormatting {
namespace {

/// 2^63: the first magnitude that a 64-bit integer cannot hold; its least value, -2^63, it can.
constexpr double kBeyondInteger = 0x1p63;

bool Countable(double whole) {
    return whole >= -kBeyondInteger && whole < kBeyondInteger;
}

} // namespace

std::string FormatXdotXX(float value) {
    return ToText(value, "0.00");
}

std::string FormatXdotXX(float value, int decimalSizePercent) {
    const float floor = std::floor(value);
    const int hundredths = RoundToInt((value - floor) * 100);
    const double whole = static_cast<double>(floor) + hundredths / 100;
    // So large a float has no fraction, and the short form has decimals of its own.
    if (!Countable(whole)) return FormatWhole(whole);
    return Format("{0}.<size={1}%>{2}{3}</size>", TruncateToInt<int64_t>(whole), decimalSizePercent,
                  DecimalPrefix(hundredths % 100), hundredths % 100);
}

std::string FormatWhole(double whole) {
    if (!std::isfinite(whole)) return ToText(whole);
    if (Countable(whole)) return ToText(TruncateToInt<int64_t>(whole));
    const std::string size = BigIntegerExtentions::Format(BigInteger::FromDouble(std::abs(whole)));
    return whole < 0 ? "-" + size : size;
}

std::string FormatRange(int64_t least, int64_t most) {
    return least == most ? ToText(least) : Format("{0}-{1}", least, most);
}

std::string DecimalPrefix(int percent) {
    return percent < 10 ? "0" : "";
}

} // namespace Core::TextFormatting
