#pragma once

#include "engine/render/draw_list.h"
#include "kit/shapes/shape_builder.h"
#include "region_view/terrain/terrain_rules.h"

namespace art {

/// Bright enough that plaster stays white in the shade.
engine::Sun Daylight();

/// The ponds, meadows, woods and rocks that go with heights 0 to 3 and warmths 0 to 2, in two levels of detail.
/// Each leaves the middle of its cell free for an expansion point's sign.
TerrainGroup Landscape();

/// The bank of cloud at one point of the fog's rim, for a line that runs along +z with the clear land on its right.
/// `angle` is 180 where it runs straight on, -90 where it turns right and 90 where it turns left.
kit::MeshPtr CloudBank(int angle);
/// The colour of the fog's sheet at a world position.
Color FogShade(Vec3 position);

} // namespace art
