#pragma once

#include "kit/kit.h"
#include "windows/produced/resource_units.h"

namespace produced {

/// Adds a centred row, and gives the template of the small icons that fill it.
Template<ResourceUnit> Icons(ui::Parent parent);
/// Larger tiles that spell out both bonuses.
ResourceUnits& Tiles(ui::Parent parent);

} // namespace produced
