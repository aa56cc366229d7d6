#pragma once

#include "kit/shapes/shape_builder.h"
#include "kit/shapes/world_colors.h"

/// The pieces that the region's models are made of. Fronts face -z, and `at` is the middle of a piece's underside.
namespace art {

using Shape = kit::ShapeBuilder;
using namespace kit::world;

/// The side of the plot that a building stands on, and how high its top is.
constexpr float kPlotSide = 26;
constexpr float kPlotHeight = 0.55f;
constexpr float kStorey = 5;

/// Draws the plot, and then whatever stands on it with y = 0 at its top.
void OnPlot(Shape& shape, Color surface, const Shape::Drawing& draw);

/// A block with a plinth, a row of windows on every storey and a shadow; `door` puts one in the middle of the front.
void Walls(Shape& shape, Vec3 at, Vec3 size, Color color, std::optional<Color> door = kTimber);
void Window(Shape& shape, Vec3 at, Vec2 size = {1.7f, 2.1f});
void Door(Shape& shape, Vec3 at, Vec2 size, Color color);
/// Overhangs walls of `size` in x and z. The ridge runs along x, or along z when `endOn`.
void GableRoof(Shape& shape, Vec3 at, Vec3 size, Color tiles, Color gable, bool endOn = false);
void HipRoof(Shape& shape, Vec3 at, Vec3 size, Color tiles);
void Chimney(Shape& shape, Vec3 at, float height, Color color = kBrick, float radius = 1.3f);
/// Slopes down towards the front from `at`, in stripes.
void Awning(Shape& shape, Vec3 at, float width, Color color);
void Flag(Shape& shape, Vec3 at, float height, Color color);
void Fence(Shape& shape, Vec3 from, Vec3 to, Color color = kPlaster);
/// Draws about the z axis instead of the vertical, with y pointing at the viewer in front.
void Upright(Shape& shape, Vec3 center, const Shape::Drawing& draw);

void Crate(Shape& shape, Vec3 at, float side = 2.6f, Color color = kWood);
void Barrel(Shape& shape, Vec3 at, Color color = kWood, float size = 1);
/// Lying along z.
void Log(Shape& shape, Vec3 at, float length, float radius = 1.1f);
void Lamp(Shape& shape, Vec3 at);

/// Without `detail` these have neither trunks nor shadows, and fewer sides.
void Pine(Shape& shape, Vec3 at, float height, Color color, bool detail = true);
void Tree(Shape& shape, Vec3 at, float height, Color color, bool detail = true);
void Bush(Shape& shape, Vec3 at, float radius, Color color = kLeaf);
void Rock(Shape& shape, Vec3 at, float size, Color color = kStone);
void Flowers(Shape& shape, Vec3 at, Color color);

} // namespace art
