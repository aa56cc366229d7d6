#pragma once

class GeneratedBuildingGfx;

namespace art {

/// Platforms 0 to 3, and inner buildings 0 to 5 in each size.
void Manufactory(GeneratedBuildingGfx& gfx);

} // namespace art
