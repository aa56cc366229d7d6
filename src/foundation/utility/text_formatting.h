#pragma once

#include <cstdint>
#include <string>

namespace Core::TextFormatting {

/// "3.50".
std::string FormatXdotXX(float value);
/// Rich text whose two decimals are smaller. For amounts that are not negative.
std::string FormatXdotXX(float value, int decimalSizePercent);
/// "80-120", or just "80" when nothing is left to chance.
std::string FormatRange(int64_t least, int64_t most);
/// The zero that pads a number below ten.
std::string DecimalPrefix(int percent);

} // namespace Core::TextFormatting

namespace TextFormatting = Core::TextFormatting;
