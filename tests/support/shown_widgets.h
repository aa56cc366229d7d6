#pragma once

#include <string_view>
#include <vector>

#include "engine/prelude.h"
#include "engine/ui/widgets.h"

/// Topmost canvas first.
std::vector<Ref<ui::Box>> ShownBoxes();
std::vector<Ref<ui::Text>> ShownTexts();

/// Fails the test for a raw key, an unfilled placeholder, a missing glyph or a text that does not fit.
void ExpectLegibleTexts(std::string_view screenName);
