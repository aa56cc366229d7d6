/*
 * Links a townhall's view to the marker manager. The manager sees it as a marker target, while the
 * view supplies the owner through its Inited event and decides which of the two marker templates
 * is used.
 */
#pragma once

#include "engine/render/collider.h"
#include "region_view/buildings/building_view.h"
#include "region_view/markers/townhall_marker.h"

class MarkersManager;
class RegionManager;

/// Puts its owner's name over a townhall.
class TownhallMarkerOrigin : public Component, public IMarkerTarget {
public:
    // Has to be set before OnCreate, which subscribes to its event.
    Ref<BuildingView> _building;
    Ref<engine::BoxCollider> _collider;
    Ref<SceneObject> _origin;
    // In the space of _origin, so it follows that object's rotation and scale.
    Vec3 _offset;
    Template<TownhallMarker> _player;
    Template<TownhallMarker> _neighbour;

    void Construct(std::shared_ptr<RegionManager> region, Ref<MarkersManager> markers);
    const Template<TownhallMarker>& GetMarker() const { return _building->UserOwner() ? _player : _neighbour; }

    engine::Bounds Bounds() const override { return _collider->WorldBounds(); }
    Vec3 Position() const override { return _origin->TransformPoint(_offset); }
    bool ShouldShow() const override { return _user != nullptr; }
    Ref<UI::Markers::Marker> InstantiateMarker(Vec3 position, SceneObject& parent) override;

private:
    INJECT(Construct);

    // The subscription has to be in place before the view's Init, which fires the event.
    void OnCreate() override { _building->Inited().Subscribe(this, &TownhallMarkerOrigin::OnInited); }
    void OnDestroy() override;
    void OnInited(const UnitPtr<Building>& building);

    std::shared_ptr<RegionManager> _region;
    Ref<MarkersManager> _markers;
    UnitPtr<User> _user;
};
