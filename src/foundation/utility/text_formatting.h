#pragma once

#include <string>

namespace Core::TextFormatting {

/// "3.50".
std::string FormatXdotXX(float value);
/// Rich text whose two decimals are smaller. For amounts that are not negative.
std::string FormatXdotXX(float value, int decimalSizePercent);
/// The zero that pads a number below ten.
std::string DecimalPrefix(int percent);

} // namespace Core::TextFormatting

namespace TextFormatting = Core::TextFormatting;
