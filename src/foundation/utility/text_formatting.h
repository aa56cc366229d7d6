#pragma once

#include <cstdint>
#include <string>

namespace Core::TextFormatting {

/// "3.50".
std::string FormatXdotXX(float value);
/// Rich text whose two decimals are smaller. For amounts that are not negative.
std::string FormatXdotXX(float value, int decimalSizePercent);
/// A whole amount, already rounded as its display wants: every digit while a 64-bit integer holds it ("-12",
/// "1500"), and beyond that the short form of its sign and size ("1.00AF" for 1e30), so that no amount reads as the
/// integer's limit. A fraction left in it is dropped; infinity reads "Infinity".
std::string FormatWhole(double whole);
/// "80-120", or just "80" when nothing is left to chance.
std::string FormatRange(int64_t least, int64_t most);
/// The zero that pads a number below ten.
std::string DecimalPrefix(int percent);

} // namespace Core::TextFormatting

namespace TextFormatting = Core::TextFormatting;
