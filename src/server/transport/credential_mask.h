#pragma once

#include <string>
#include <string_view>

/// The copy of a wire text that is safe to log: tokens, PINs and device ids are blanked out at any depth.
std::string MaskCredentials(std::string_view text);
