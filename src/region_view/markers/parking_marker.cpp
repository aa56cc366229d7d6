/*
 * Switches a parking marker between its ordinary icon and a penalty countdown on every update, and
 * sends the camera to the stored location on a tap.
 */
#include "region_view/markers/parking_marker.h"

#include "foundation/timing/time_utils.h"
#include "region_view/camera/camera_mover.h"
#include "region_view/markers/penalty_marker.h"

ParkingMarker& ParkingMarker::Init(UnitPtr<Building> building, TransformLocation location) {
    _building = std::move(building);
    _location = location;
    _focus->SetListener(this, &ParkingMarker::Focus);
    return *this;
}

void ParkingMarker::Focus() {
    _camera->GoTo(_location.Position, true);
}

void ParkingMarker::OnZoomChanged(float distance) {
    for (Visibility& group : _visibility) group.Update(distance);
}

void ParkingMarker::OnUpdate() {
    // Without a building the remainder counts as zero, so the ordinary icon shows.
    const int64_t remaining = _building ? _building->Current().GetRemainingPenalty(TimeUtils::UnixNowMs()) : 0;
    _activeRoot->SetActive(remaining == 0);
    _penaltyRoot->SetActive(remaining > 0);
    if (remaining > 0) ShowPenalty(remaining, *_time, *_progress);
}
