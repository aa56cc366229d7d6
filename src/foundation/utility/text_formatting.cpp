#include "foundation/utility/text_formatting.h"

#include "engine/prelude.h"

namespace Core::TextFormatting {

std::string FormatXdotXX(float value) {
    return ToText(value, "0.00");
}

std::string FormatXdotXX(float value, int decimalSizePercent) {
    const float floor = std::floor(value);
    const int hundredths = RoundToInt((value - floor) * 100);
    const auto whole = TruncateToInt<int64_t>(static_cast<double>(floor) + hundredths / 100);
    return Format("{0}.<size={1}%>{2}{3}</size>", whole, decimalSizePercent, DecimalPrefix(hundredths % 100),
                  hundredths % 100);
}

std::string FormatRange(int64_t least, int64_t most) {
    return least == most ? ToText(least) : Format("{0}-{1}", least, most);
}

std::string DecimalPrefix(int percent) {
    return percent < 10 ? "0" : "";
}

} // namespace Core::TextFormatting
