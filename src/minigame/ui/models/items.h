#pragma once

#include "kit/shapes/shape_builder.h"
#include "kit/shapes/world_colors.h"

namespace Emberfold::models {

using kit::ShapeBuilder;

void Egg(ShapeBuilder& shape, Color shell, Color spots);
void Coin(ShapeBuilder& shape);
void Scale(ShapeBuilder& shape);
void Crystal(ShapeBuilder& shape);
void Hourglass(ShapeBuilder& shape);
/// A locked one is chained; the other glows.
void Chest(ShapeBuilder& shape, Color wood, Color band, bool locked);

// Flat signs that lie on a cell.
void CellFrame(ShapeBuilder& shape, Color color);
/// Points along +z, from the cell's edge.
void Arrow(ShapeBuilder& shape, Color color);
void Ring(ShapeBuilder& shape, float radius, Color color);

} // namespace Emberfold::models
