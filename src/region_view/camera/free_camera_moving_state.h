#pragma once

#include "region_view/camera/camera_facade.h"
#include "region_view/camera/camera_state_machine.h"

class PlayerAreaBounds;
class WindowsManager;

/// The camera in the player's hands: one finger pans, two pinch and twist, and the pitch follows the zoom.
class FreeCameraMovingState final : public ICameraMovingState {
public:
    /// `zoom` holds the least and the greatest zoom, and `pitch` the pitch at each.
    FreeCameraMovingState(std::shared_ptr<PlayerAreaBounds> bounds, std::shared_ptr<ICamera> camera, Vec2 zoom,
                          Vec2 pitch, std::shared_ptr<WindowsManager> gui);

    /// Only the first call takes the location over; later the state resumes where it was.
    void Enter(const CameraLocation& location) override;
    CameraLocation Execute(bool primary) override;
    void SetOrigin(const CameraLocation& location);

private:
    void Pan(bool listening);
    void PinchAndTwist(bool listening);

    std::shared_ptr<PlayerAreaBounds> _bounds;
    std::shared_ptr<ICamera> _camera;
    std::shared_ptr<WindowsManager> _gui;
    Vec2 _zoom;
    Vec2 _pitch;
    Vec2 _fow;

    CameraLocation _location;
    bool _inited = false;
    /// The point of the ground that the finger holds.
    std::optional<Vec3> _worldPosition;
    std::optional<Vec2> _previousTouchPosition;
    /// From the second finger to the first, a frame ago.
    std::optional<Vec2> _previousSpan;
};
