/*
 * Sends taps to the origin and plays the entrance.
 */
#include "region_view/markers/build_point_marker.h"

#include "region_view/points/build_point_marker_origin.h"

BuildPointMarker& BuildPointMarker::Init(BuildPointMarkerOrigin& origin) {
    _tap->SetListener(&origin, &BuildPointMarkerOrigin::Tap);
    Show();
    return *this;
}

void BuildPointMarker::Show() {
    // The first call passes because the last time starts at the lowest float.
    if (Time::Now() <= _lastShowTime + _show.DurationFloat()) return;
    _forceDisable->SetActive(false);
    _show.Play();
    _lastShowTime = Time::Now();
}
