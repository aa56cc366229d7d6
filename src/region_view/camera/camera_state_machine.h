#pragma once

#include "region_view/camera/camera_location.h"

class ICameraMovingState {
public:
    virtual ~ICameraMovingState() = default;

    /// With where the camera is as the state takes over.
    virtual void Enter(const CameraLocation&) {}
    /// A state that is being blended out is not `primary`, and must not read input.
    virtual CameraLocation Execute(bool primary) = 0;
};

/// Holds the camera at one place.
class GoToCameraMovingState final : public ICameraMovingState {
public:
    explicit GoToCameraMovingState(CameraLocation location = {}) : _location(location) {}

    void SetLocation(const CameraLocation& location) { _location = location; }
    CameraLocation Execute(bool) override { return _location; }

private:
    CameraLocation _location;
};

/// Follows a source, and stays put whenever that has nothing to say.
class FollowCameraMovingState final : public ICameraMovingState {
public:
    explicit FollowCameraMovingState(Ref<ICameraLocationSource> source) : _locationSource(std::move(source)) {}

    CameraLocation Execute(bool) override {
        if (_locationSource) _location = _locationSource->Location().value_or(_location);
        return _location;
    }

private:
    Ref<ICameraLocationSource> _locationSource;
    CameraLocation _location;
};

/// Blends from each state to the next.
class CameraStateMachine {
public:
    using State = std::shared_ptr<ICameraMovingState>;

    CameraStateMachine(CameraLocation location, State first, float tranzitionDuration, float time);

    const CameraLocation& CurrentLocation() const { return _currentLocation; }
    bool IsCurrentState(const State& state) const { return _currentState == state; }
    void SetState(State state, float time);
    void Update(float time);

private:
    float _tranzitionDuration;
    State _currentState;
    State _previousState;
    CameraLocation _currentLocation;
    float _changeStateTime = 0;
};
