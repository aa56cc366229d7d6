#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

/// The streams of a widget's mesh while it is being built.
struct MeshBuilderData {
    std::vector<engine::Vec2> Vertices;
    std::vector<int> Triangles;
    std::vector<engine::Color32> Colors;
    std::vector<engine::Vec2> UV0;
};

namespace MeshBuilderExtentions {

struct Corner {
    engine::Vec2 position;
    engine::Vec2 uv;
};

/// Leaves the colours to PadColors.
void AddQuad(MeshBuilderData& mesh, Corner a, Corner b, Corner c, Corner d);
/// Gives every vertex that has no colour that of the first one, or white.
void PadColors(MeshBuilderData& mesh);

} // namespace MeshBuilderExtentions

namespace Subdivision {

/// Splits every quad into four, this many times. A mesh that is not made of whole quads is left alone.
void Subdivide(MeshBuilderData& mesh, int times);

} // namespace Subdivision
