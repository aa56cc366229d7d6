#pragma once

#include "foundation/prelude.h"
#include "foundation/timing/unit_routine.h"
#include "region_view/camera/free_camera_moving_state.h"

namespace Core::CameraMovement {

/// The region's orbit camera. Its object is the rig, and the cameras sit below it.
class CameraMover : public Component {
public:
    CameraLocation _defaultLocation;
    /// Only its zoom and pitch are used.
    CameraLocation _buildLocation;
    std::shared_ptr<CamerasDecorator> _cameras;
    float _tranzitionDuration = 0.25f;
    /// The least and the greatest zoom, and the pitch at each.
    Vec2 _zoom;
    Vec2 _pitch;
    /// The heights between which the world lies: the lowest, then the highest.
    Vec2 _clippingHeight;

    void Construct(std::shared_ptr<PlayerAreaBounds> bounds, std::shared_ptr<WindowsManager> gui);

    std::shared_ptr<ICamera> Camera() const { return _cameras; }
    const CameraLocation& CurrentLocation() const { return _stateMachine.value().CurrentLocation(); }

    /// Flies there, then hands control back to the player.
    void GoTo(Vec3 position, bool changeZoom);
    void GoTo(const CameraLocation& location);
    void GoToDefault() { GoTo(_defaultLocation); }

    // These three hold the camera until another operation takes over.
    void BuildMotion(Vec3 position);
    void Move(Vec3 motion, bool relativeToCamera);
    void Follow(Ref<ICameraLocationSource> locationSource);
    /// After Move the player carries on from there; after anything else, from where they left off.
    void SetFreeMotion();

private:
    INJECT(Construct);

    void OnLateUpdate() override;
    /// Before whatever is placed by the camera.
    int UpdateOrder() const override { return -10; }
    void SetState(CameraStateMachine::State state) { _stateMachine.value().SetState(std::move(state), Time::Now()); }
    Routine LateSetState(CameraLocation location, float seconds);
    void FitClippingPlanes();

    std::optional<CameraStateMachine> _stateMachine;
    std::shared_ptr<FreeCameraMovingState> _freeMoving;
    const std::shared_ptr<GoToCameraMovingState> _goTo = std::make_shared<GoToCameraMovingState>();
    const std::shared_ptr<GoToCameraMovingState> _manualMotion = std::make_shared<GoToCameraMovingState>();
    UnitRoutine _goToProcess;
};

} // namespace Core::CameraMovement
