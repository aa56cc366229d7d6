/*
 * Declares a marker that is given its camera through injection and its building and location
 * through Init. The update works without a building, but a tap needs the camera.
 */
#pragma once

#include "engine/ui/text.h"
#include "foundation/objects/transform_location.h"
#include "foundation/pools/fabric.h"
#include "region_view/markers/marker.h"
#include "region_view/markers/marker_button.h"
#include "server/records/building.h"

namespace Core::CameraMovement {
class CameraMover;
}

/// Marks one of the player's parkings, and flies the camera there when tapped.
class ParkingMarker : public UI::Markers::Marker {
public:
    using Fabric = ::Fabric<ParkingMarker>;

    Ref<MarkerButton> _focus;
    // Shown while no penalty is left; `_penaltyRoot` takes its place while one runs.
    Ref<SceneObject> _activeRoot;
    Ref<SceneObject> _penaltyRoot;
    Ref<ui::Text> _time;
    Ref<ui::Image> _progress;
    // Refreshed only when the distance is reported, not on every update.
    std::vector<Visibility> _visibility;

    void Construct(Ref<Core::CameraMovement::CameraMover> camera) { _camera = std::move(camera); }
    ParkingMarker& Init(UnitPtr<Building> building, TransformLocation location);
    void Focus();
    void OnZoomChanged(float distance) override;

private:
    INJECT(Construct);

    void OnUpdate() override;

    Ref<Core::CameraMovement::CameraMover> _camera;
    UnitPtr<Building> _building;
    TransformLocation _location;
};
