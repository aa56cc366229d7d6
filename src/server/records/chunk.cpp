/*
 * Converts chunk positions to absolute cell positions and lists the cells around a point.
 */
#include "server/records/chunk.h"

namespace Core::Network::Data {

using engine::Vec2i;

Vec2i Chunk::GetAbsoluteCenter(Vec2i position, int chunkSize) {
    // An odd size rounds down: for size 5, chunk (2, 0) has its centre at (12, 2).
    return GetAbsoluteOrigin(position, chunkSize) + engine::FloorToInt(chunkSize * 0.5);
}

std::vector<Vec2i> Chunk::GetAbsolutePointsInRadius(Vec2i center, int radius) {
    std::vector<Vec2i> points;
    // Both ends are included, so radius 1 gives 9 points and radius 0 just the centre.
    for (int x = -radius; x <= radius; ++x) {
        for (int y = -radius; y <= radius; ++y) points.push_back(center + Vec2i(x, y));
    }
    return points;
}

std::vector<Vec2i> Chunk::GetAbsolutePointsInRadiusCenter(int radius, int chunkSize) const {
    return GetAbsolutePointsInRadius(GetAbsoluteCenter(chunkSize), radius);
}

} // namespace Core::Network::Data
