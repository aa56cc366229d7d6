/*
 * Turns touches into a camera location, then holds that within the zoom range and the player's
 * area. Both gesture handlers run on every Execute, listening or not, since being told not to
 * listen is what makes them forget a gesture.
 */
#include "region_view/camera/free_camera_moving_state.h"

#include "engine/input/input.h"
#include "region_view/camera/player_area_bounds.h"
#include "windows/framework/windows_manager.h"

namespace {

float LengthOf(Vec2 span) {
    // The floor keeps two touches on one spot from giving 0 / 0, a NaN that the zoom clamp would
    // let through.
    return std::max(glm::length(span), std::numeric_limits<float>::denorm_min());
}

/// Counter-clockwise from the screen's x axis.
float AngleOf(Vec2 span) {
    return glm::degrees(std::atan2(span.y, span.x));
}

} // namespace

FreeCameraMovingState::FreeCameraMovingState(std::shared_ptr<PlayerAreaBounds> bounds, std::shared_ptr<ICamera> camera,
                                             Vec2 zoom, Vec2 pitch, std::shared_ptr<WindowsManager> gui)
    : _bounds(std::move(bounds)),
      _camera(std::move(camera)),
      _gui(std::move(gui)),
      _zoom(zoom),
      _pitch(pitch),
      _fow(_camera->FOW()) {}

void FreeCameraMovingState::Enter(const CameraLocation& location) {
    if (!std::exchange(_inited, true)) SetOrigin(location);
}

void FreeCameraMovingState::SetOrigin(const CameraLocation& location) {
    _location = location;
    _previousSpan.reset();
}

CameraLocation FreeCameraMovingState::Execute(bool primary) {
    const size_t fingers = engine::Input::Touches().size();
    const bool listening = primary && fingers > 0 && !_gui->ScreenOverlapped();
    Pan(listening && fingers == 1);
    PinchAndTwist(listening && fingers == 2);

    // Zoom is settled first because pitch and bounds derive from it. With zoom 20 to 60 and pitch
    // 40 to 60, a zoom of 30 gives a pitch of 45. The area is asked last, so a small one may push
    // the zoom below the least.
    _location.Zoom = _bounds->CheckZoom(std::clamp(_location.Zoom, _zoom.x, _zoom.y), _fow);
    _location.Pitch = Lerp(_pitch.x, _pitch.y, engine::InverseLerp(_zoom.x, _zoom.y, _location.Zoom));
    _location.Origin = _bounds->CheckBounds(_location.Origin, _location.Zoom, _fow);
    return _location;
}

void FreeCameraMovingState::Pan(bool listening) {
    if (!listening) return _worldPosition.reset();
    const engine::Touch touch = engine::Input::Touches().front();
    // Only a finger that holds no ground yet is stopped by a window; a drag under way may cross
    // one.
    if (!_worldPosition && _gui->ScreenLocalOverlapped(touch.position)) return;

    const bool moved = std::exchange(_previousTouchPosition, touch.position) != touch.position;
    const engine::Ray ray = _camera->ScreenPointToRay(touch.position);
    const auto distance = engine::Plane::Through(_location.Origin, engine::kUp).Raycast(ray);
    if (!distance) return;
    // Taken at the touch's start alone, so a finger left over from a pinch, or one that came down
    // on a window, pans nothing.
    if (touch.phase == engine::TouchPhase::Began) _worldPosition = ray.At(*distance);
    // Moves the origin by what brings the held point back under the finger: held at x 10 and now
    // over 7, it shifts by +3. The mask keeps the height.
    if (_worldPosition && moved) _location.Origin += (*_worldPosition - ray.At(*distance)) * Vec3(1, 0, 1);
}

void FreeCameraMovingState::PinchAndTwist(bool listening) {
    if (!listening) return _previousSpan.reset();
    const auto touches = engine::Input::Touches();
    const Vec2 span = touches[0].position - touches[1].position;
    if (const auto previous = std::exchange(_previousSpan, span)) {
        // Fingers spreading from 100 to 200 apart halve the zoom.
        _location.Zoom *= LengthOf(*previous) / LengthOf(span);
        // A twist from 170 to -170 degrees counts as 20, not -340.
        _location.Rotation += engine::DeltaAngle(AngleOf(*previous), AngleOf(span));
    }
}
