/*
 * Couples a building to its parking bays and makes it a marker target, with the marker placed at
 * an offset from the building and the bounds taken from a box collider.
 */
#pragma once

#include "engine/render/collider.h"
#include "region_view/buildings/building_view.h"
#include "region_view/markers/marker.h"

class MarkersManager;
class OrdersPresenter;
class ParkingMarker;
class Parkings;

/// A building where trucks wait for orders. Other players' show neither trucks nor markers.
class ParkingBuildingView : public BuildingView, public IMarkerTarget {
public:
    Ref<Parkings> _parkings;
    Ref<engine::BoxCollider> _bounds;
    // In the node's local space, so the marker's place turns with the building.
    Vec3 _markerOffset;
    Template<ParkingMarker> _marker;

    void Construct(Ref<OrdersPresenter> ordersPresenter, std::shared_ptr<::Fabric<ParkingMarker>> fabric,
                   Ref<MarkersManager> markers);

    engine::Bounds Bounds() const override { return _bounds->WorldBounds(); }
    Vec3 Position() const override { return Node().TransformPoint(_markerOffset); }
    // No condition is needed here, since other owners' buildings are not registered with the
    // markers.
    bool ShouldShow() const override { return true; }
    Ref<UI::Markers::Marker> InstantiateMarker(Vec3 position, SceneObject& parent) override;

private:
    INJECT(Construct);

    void OnInited() override;
    void OnDestroy() override;

    Ref<OrdersPresenter> _ordersPresenter;
    std::shared_ptr<::Fabric<ParkingMarker>> _fabric;
    Ref<MarkersManager> _markers;
};
