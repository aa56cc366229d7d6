#include "minigame/model/board/angle.h"

namespace Emberfold::AngleExtentions {
namespace {

/// Also tames a number from a damaged save.
int QuarterTurns(Angle angle) {
    return static_cast<int>(angle) & 3;
}

} // namespace

Quat GetQuaternion(Angle angle) {
    return Euler(0, 90.f * static_cast<float>(QuarterTurns(angle)), 0);
}

Angle GetAngle(Vec3 direction) {
    // In hundredths of a degree, so that rounding noise cannot tip an exact diagonal or turn 0 into 360.
    const int heading = (RoundToInt(glm::degrees(std::atan2(direction.x, direction.z)) * 100) + 360'00) % 360'00;
    if (heading <= 45'00) return Angle::Forward;
    if (heading <= 135'00) return Angle::Right;
    return heading <= 225'00 ? Angle::Back : Angle::Left;
}

Angle GetAngle(Quat rotation) {
    return GetAngle(rotation * engine::kForward);
}

Angle Rotate(Angle angle, bool clockwise) {
    return static_cast<Angle>((QuarterTurns(angle) + (clockwise ? 1 : 3)) % 4);
}

Vec2i Turn(Vec2i offset, Angle angle) {
    for (int turns = QuarterTurns(angle); turns > 0; --turns) offset = {offset.y, -offset.x};
    return offset;
}

} // namespace Emberfold::AngleExtentions
