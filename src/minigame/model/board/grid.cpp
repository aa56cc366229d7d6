/*
 * Turns footprint offsets into board cells: each is rotated, scaled to world units, added to the
 * origin and floored back to a cell.
 */
#include "minigame/model/board/grid.h"

namespace Emberfold::GridExtentions {

Vec2i GridPositionFromRelative(Vec2i offset, Vec3 origin, Angle angle) {
    const Vec2i turned = AngleExtentions::Turn(offset, angle);
    // From the middle of column 3, x is 7; an offset of -1 gives 5, and 5 / 2 floors to column 2.
    return WorldToGrid(origin + Vec3(turned.x, 0, turned.y) * kCellSize);
}

GridPoints GridPositionsFromRelatives(const GridPoints& offsets, Vec3 origin, Angle angle) {
    GridPoints cells;
    for (const Vec2i& offset : offsets) cells.push_back(GridPositionFromRelative(offset, origin, angle));
    return cells;
}

} // namespace Emberfold::GridExtentions
