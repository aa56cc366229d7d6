/*
 * Runs the current state, and for the length of a transition also the one before it, mixing their
 * two locations by elapsed time.
 */
#include "region_view/camera/camera_state_machine.h"

CameraStateMachine::CameraStateMachine(CameraLocation location, State first, float tranzitionDuration, float time)
    : _tranzitionDuration(tranzitionDuration), _currentLocation(location) {
    SetState(std::move(first), time);
}

void CameraStateMachine::SetState(State state, float time) {
    _previousState = std::exchange(_currentState, std::move(state));
    _currentState->Enter(_currentLocation);
    _changeStateTime = time;
}

void CameraStateMachine::Update(float time) {
    const float elapsed = time - _changeStateTime;
    // A quarter-second blend is at 0.4 after 0.1 s. A duration of zero never gets in here, so
    // nothing is divided by it.
    if (_previousState && elapsed < _tranzitionDuration) {
        const CameraLocation from = _previousState->Execute(false);
        _currentLocation = CameraLocation::Lerp(from, _currentState->Execute(true), elapsed / _tranzitionDuration);
    } else {
        _currentLocation = _currentState->Execute(true);
    }
}
