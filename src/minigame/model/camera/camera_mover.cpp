/*
 * Slides the camera rig over the board, either with a finger's drag or to bring a goal under a
 * chosen spot of the screen. Both paths end in Shift, which moves the rig and then clamps its z to
 * the board's limits. Goals arrive by signal while the component is enabled.
 */
#include "minigame/model/camera/camera_mover.h"

#include "engine/platform/screen.h"
#include "minigame/model/board/board.h"
#include "minigame/model/camera/camera_goal.h"
#include "minigame/model/camera/camera_scaler.h"
#include "minigame/model/camera/main_camera.h"

namespace Emberfold::PlayerInput {

void CameraMover::LookAt(Vec3 point) {
    const engine::Ray sight = MainCamera::Camera()->ScreenPointToRay(_lookPoint->ScreenRect().Center());
    const Vec3 seen = sight.At(engine::Plane::Through(point, engine::kUp).Raycast(sight).value_or(0));
    // The rig carries its view along, so moving it by the gap closes the gap. Only z is corrected;
    // x stays as it was.
    Shift({0, 0, point.z - seen.z});
}

void CameraMover::ClampPosition() {
    SceneObject& rig = MainCamera::Instance()->Node();
    const Board& board = *Board::Instance();
    const Vec3 position = rig.Position();
    // The lower limit is applied last, so it wins if the two limits cross.
    const float z = std::max(std::min(position.z, board.MaxZ() + _maxYOffset), board.MinZ() + _minYOffset);
    if (z != position.z) rig.SetPosition({position.x, position.y, z});
}

void CameraMover::OnEnable() {
    // The signal tells only of later changes, so the current goal is read once here.
    LookAt(CameraGoal::Position());
    CameraGoal::PositionChanged().Add(this, [this](Vec3 goal) { LookAt(goal); });
}

void CameraMover::OnDisable() {
    CameraGoal::PositionChanged().Remove(this);
}

void CameraMover::Move(const Touch& touch) {
    const Vec2 moved = touch.position - _previousPosition.value_or(touch.position);
    // Both axes are divided by the width, so a drag pans equally fast either way. At speed 10 and
    // coefficient 1, half a screen's width gives 5 units.
    const Vec2 pan = moved / engine::Screen::Size().x * _speed / CameraScaler::ScaleCoefficient();
    _previousPosition = touch.position;
    Shift({_fixXAxis ? 0 : -pan.x, 0, -pan.y * _yCounter});
}

void CameraMover::Shift(Vec3 offset) {
    SceneObject& rig = MainCamera::Instance()->Node();
    rig.SetPosition(rig.Position() + offset);
    ClampPosition();
}

} // namespace Emberfold::PlayerInput
