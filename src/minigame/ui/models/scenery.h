#pragma once

#include "kit/shapes/shape_builder.h"
#include "kit/shapes/world_colors.h"
#include "minigame/model/save/level_data.h"

namespace Emberfold::models {

// Everything that stands on the board is drawn about the middle of its footprint, with its front towards -z.

using kit::ShapeBuilder;

/// The colours of a biome.
struct Land {
    static const Land& Of(BiomeType biome);

    BiomeType biome;
    Color grass, meadow, soil, sea;
    Color leaf, pine, blossom, rock;
    std::array<Color, 3> roofs;
};

/// The island of a board of this size, with the sea's ripples and the ground of the keep beyond the far edge.
void Island(ShapeBuilder& shape, const Land& land, Vec2i cells);

void Pine(ShapeBuilder& shape, const Land& land);
void PinePair(ShapeBuilder& shape, const Land& land);
void Oak(ShapeBuilder& shape, const Land& land);
void Bush(ShapeBuilder& shape, const Land& land);
void BerryBush(ShapeBuilder& shape, const Land& land);
void Boulder(ShapeBuilder& shape, const Land& land);
void Stones(ShapeBuilder& shape, const Land& land);
/// Rocks over this many cells.
void Outcrop(ShapeBuilder& shape, const Land& land, Vec2i cells);
/// Dark cliffs that nothing breaks, this many cells long.
void Ridge(ShapeBuilder& shape, const Land& land, int length);
/// Both cover 3 by 4 cells.
void Pond(ShapeBuilder& shape, const Land& land);
void Farm(ShapeBuilder& shape, const Land& land);
void Signpost(ShapeBuilder& shape, const Land& land);

} // namespace Emberfold::models
