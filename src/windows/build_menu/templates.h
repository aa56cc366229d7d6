#pragma once

#include "kit/kit.h"
#include "windows/build_menu/building_display.h"

namespace build_menu {

/// Adds a building's picture, name and products to the display's own object, which is made a column.
void BuildDisplay(BuildingDisplay& display, float pictureSide);
/// The tag that marks a special building.
ui::Box& SpecialTag(ui::Parent parent);

} // namespace build_menu
