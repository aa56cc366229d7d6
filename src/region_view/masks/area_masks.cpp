/*
 * Works out the four weight patterns of the build point mask once, in the constructor, and then
 * picks one for each cell by its owner and by whether it is a townhall.
 */
#include "region_view/masks/area_masks.h"

namespace {

constexpr int kShadowDepth = -50000;
constexpr int kTownhallReach = 2;

// Diagonals count in full: (2, -2) is inside and (3, 0) is not.
bool InTownhallArea(Vec2i offset) {
    return std::max(std::abs(offset.x), std::abs(offset.y)) <= kTownhallReach;
}

// The four cells that share a side; (1, 1) adds up to 2 and is left out.
bool InBuildingArea(Vec2i offset) {
    return std::abs(offset.x) + std::abs(offset.y) == 1;
}

} // namespace

BuildPointMask::BuildPointMask(int radius, int playerId, std::shared_ptr<BuildingCoordinatesFunc> coordinates)
    : Mask(std::move(coordinates)),
      _playerId(playerId),
      _townhall(Area(radius, InTownhallArea)),
      _building(Area(radius, InBuildingArea)),
      _enemyTownhall(Area(kTownhallReach, InTownhallArea)),
      _enemyBuilding(Area(1, InBuildingArea)) {}

BuildPointMask::Changes BuildPointMask::Area(int radius, bool (*contains)(Vec2i)) {
    Changes changes = Square(radius, kShadowDepth);
    for (auto& [offset, weight] : changes) {
        // The centre keeps the shadow depth that Square gave it.
        if (offset != Vec2i()) weight = contains(offset);
    }
    return changes;
}

const BuildPointMask::Changes& BuildPointMask::GetChanges(const BuildCell& cell) const {
    if (cell.ownerId == _playerId) return IsTownhall(cell) ? _townhall : _building;
    return IsTownhall(cell) ? _enemyTownhall : _enemyBuilding;
}
