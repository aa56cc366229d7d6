#pragma once

#include "engine/prelude.h"

namespace Emberfold {

/// The facing of a piece, clockwise seen from above. The numbers are saved.
BOOST_DEFINE_ENUM_CLASS(Angle, Forward, Right, Back, Left)

namespace AngleExtentions {

Quat GetQuaternion(Angle angle);
/// The facing nearest to the heading, which does not wrap round: everything past 225 degrees is Left.
Angle GetAngle(Vec3 direction);
Angle GetAngle(Quat rotation);
Angle Rotate(Angle angle, bool clockwise);
/// Where an offset of a footprint lies on a piece with this facing.
Vec2i Turn(Vec2i offset, Angle angle);

} // namespace AngleExtentions

} // namespace Emberfold
