#pragma once

#include "engine/prelude.h"
#include "engine/render/bitmap.h"
#include "server/records/building.h"

class RegionManager;

namespace DebugMenu {

/// The same for an owner every time.
engine::Color32 ComputeColor(int ownerId);
/// One pixel for each cell, north up: white, or the colour of the building's owner.
engine::Bitmap DrawRegionImage(const std::vector<Building>& buildings, int chunkSize);
/// Saves that picture in the data folder. The buildings are fetched once, and then kept in the preferences.
Task<> SaveRegionImage(std::shared_ptr<RegionManager> region, int regionId);

} // namespace DebugMenu
