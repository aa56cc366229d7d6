/*
 * Works out whole numbers for cells from settings alone, keeping no state between calls, so the
 * order in which cells are asked for does not matter. SquareNoise and RiverAddNoise refine the
 * values of other noises. NoiseGroup gathers height, warmth and randomness for a cell and its
 * neighbours, which is what the terrain rules choose by.
 */
#include "region_view/terrain/noise.h"

#include "foundation/utility/math_extentions.h"
#include "region_view/grid.h"

int GradientNoise::GetValue(Vec2i cell) const {
    // The offset is added before scaling, so it counts in cells.
    const Vec2 point = (Vec2(cell) + _offset) * _scale;
    const float share = _distortion(engine::PerlinNoise(point.x, point.y));
    return FloorToInt(MathExtentions::Remap(share, 0, 1, static_cast<float>(_min), static_cast<float>(_max)));
}

int SquareNoise::GetValue(Vec2i cell) const {
    // The divisions below need at least 1. At 1 the blend vanishes, leaving plain gradient noise.
    const int side = std::max(_squareScale, 1);
    const Vec2i square = cell / side;
    const Vec2 within = Vec2(cell % side) / static_cast<float>(side);
    // With a side of 3, cell (4, 0) lies in square (1, 0), a third of the way across. Corners of 0
    // and 3 there blend to 1.
    const auto corner = [&](int x, int y) { return static_cast<float>(GradientNoise::GetValue(square + Vec2i(x, y))); };
    const auto row = [&](int y) { return Lerp(corner(0, y), corner(1, y), within.x); };
    return RoundToInt(Lerp(row(0), row(1), within.y));
}

bool RiverAddNoise::IsRiverPoint(Vec2i cell) const {
    return std::ranges::any_of(_rivers, [&](const NoisePtr& river) {
        return MathExtentions::InRange(river->GetValue(cell), _minRiver, _maxRiver);
    });
}

int RiverAddNoise::GetValue(Vec2i cell) const {
    const int value = _base->GetValue(cell);
    // The level is compared first, which spares most river lookups. With no directions listed,
    // nothing counts as river.
    const bool river =
        value == _modLevel && IsRiverPoint(cell) &&
        std::ranges::any_of(_neighboursDirections, [&](Vec2i step) { return IsRiverPoint(cell + step); });
    return river ? value + _delta : value;
}

int MatrixNoise::GetValue(Vec2i cell) const {
    const Vec2i size = _matrix.Resolution();
    return _matrix.Get(MathExtentions::Looped(cell.x, size.x), MathExtentions::Looped(cell.y, size.y));
}

GroupResult NoiseGroup::GetValue(Vec2i cell) const {
    return {Height->GetValue(cell), Warm->GetValue(cell), Random->GetValue(cell)};
}

void NoiseGroup::FillNeighbours(Vec2i cell, Neighbours& neighbours) const {
    // The conditions of a terrain unit are matched by index, so kDirections must keep the order
    // up, right, down, left.
    for (size_t i = 0; i < neighbours.size(); ++i) neighbours[i] = GetValue(cell + RegionGrid::kDirections[i]);
}
