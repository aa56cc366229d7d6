/*
 * Each late update the state machine yields a blended location, which places the rig and then sets
 * the view size and the clipping planes. The public moves don't touch the rig themselves: they
 * choose the state that the machine runs and give it its target. Construct has to come first,
 * because the machine is made there and asking for the location without it throws.
 */
#include "region_view/camera/camera_mover.h"

namespace Core::CameraMovement {
namespace {

/// How far ahead of the camera the ray meets this height.
float CalculateClippingPlane(float height, Vec3 cameraForward, const engine::Ray& ray) {
    constexpr float kLeast = 0.01f;
    const float distance = engine::Plane::Through({0, height, 0}, engine::kUp).Raycast(ray).value_or(0);
    // The ray runs aslant while clipping depth is measured along the camera's forward, hence the
    // cosine: 20 units along a ray 30 degrees off the axis are 17.3 deep. A ray that misses the
    // plane counts as the least distance.
    return std::max(distance, kLeast) * std::abs(glm::dot(ray.direction, cameraForward));
}

} // namespace

void CameraMover::Construct(std::shared_ptr<PlayerAreaBounds> bounds, std::shared_ptr<WindowsManager> gui) {
    _freeMoving = std::make_shared<FreeCameraMovingState>(std::move(bounds), _cameras, _zoom, _pitch, std::move(gui));
    _stateMachine.emplace(_defaultLocation, _freeMoving, _tranzitionDuration, Time::Now());
}

void CameraMover::GoTo(Vec3 position, bool changeZoom) {
    const CameraLocation& current = CurrentLocation();
    GoTo({position, current.Rotation, changeZoom ? _defaultLocation.Zoom : current.Zoom, current.Pitch});
}

void CameraMover::GoTo(const CameraLocation& location) {
    _goTo->SetLocation(location);
    SetState(_goTo);
    // The wait outlasts the blend, 0.275 s against 0.25 s by default, so the flight has ended
    // before the free state takes over.
    _goToProcess.Start(LateSetState(location, 1.1f * _tranzitionDuration), *this);
}

Routine CameraMover::LateSetState(CameraLocation location, float seconds) {
    co_await Seconds(seconds);
    // Must precede SetState: the free state ignores the location on later entries, and would
    // otherwise blend back to where the player last left it.
    _freeMoving->SetOrigin(location);
    SetState(_freeMoving);
}

void CameraMover::BuildMotion(Vec3 position) {
    SetState(std::make_shared<GoToCameraMovingState>(
        CameraLocation{position, CurrentLocation().Rotation, _buildLocation.Zoom, _buildLocation.Pitch}));
}

void CameraMover::Move(Vec3 motion, bool relativeToCamera) {
    CameraLocation location = CurrentLocation();
    location.Origin += relativeToCamera ? Euler(0, location.Rotation, 0) * motion : motion;
    // Entering only once keeps a run of moves from restarting the blend on each call.
    if (!_stateMachine->IsCurrentState(_manualMotion)) SetState(_manualMotion);
    _manualMotion->SetLocation(location);
}

void CameraMover::Follow(Ref<ICameraLocationSource> locationSource) {
    SetState(std::make_shared<FollowCameraMovingState>(std::move(locationSource)));
}

void CameraMover::SetFreeMotion() {
    // Set twice in a row, the state would become its own predecessor, and its non-primary run
    // would drop the finger's hold.
    if (_stateMachine.value().IsCurrentState(_freeMoving)) return;
    if (_stateMachine->IsCurrentState(_manualMotion)) _freeMoving->SetOrigin(CurrentLocation());
    SetState(_freeMoving);
}

void CameraMover::OnLateUpdate() {
    if (!_stateMachine) return;
    _stateMachine->Update(Time::Now());
    TransformLocationExtentions::SetLocation(Node(), CurrentLocation().GetLocation());
    _cameras->SetOrthographicSize(CurrentLocation().Zoom);
    FitClippingPlanes();
}

void CameraMover::FitClippingPlanes() {
    const TransformLocation eye = _cameras->Location();
    const float halfView = _cameras->FOW().y / 2;
    const auto edge = [&](float pitch) {
        return engine::Ray{eye.Position, eye.Rotation * Euler(pitch, 0, 0) * engine::kForward};
    };
    // The lower edge of the view meets the greatest height first, and the upper edge meets the
    // lowest height last. With the eye at 60, a pitch of 50, a view of 40 degrees and heights from
    // 0 to 10, the edges fall at 70 and 30 degrees, giving depths of 50 and about 113.
    _cameras->SetCippingPlanes(CalculateClippingPlane(_clippingHeight.y, eye.Forward(), edge(halfView)),
                               CalculateClippingPlane(_clippingHeight.x, eye.Forward(), edge(-halfView)));
}

} // namespace Core::CameraMovement
