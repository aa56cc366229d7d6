/*
 * Registers with the marker manager as soon as it is constructed, but asks to be shown only after
 * the townhall's Init has let it look up the owner.
 */
#include "region_view/buildings/townhall_marker_origin.h"

#include "region_view/markers/markers_manager.h"
#include "region_view/players.h"

void TownhallMarkerOrigin::Construct(std::shared_ptr<RegionManager> region, Ref<MarkersManager> markers) {
    _region = std::move(region);
    _markers = std::move(markers);
    _markers->Register(this);
}

void TownhallMarkerOrigin::OnInited(const UnitPtr<Building>& building) {
    // A null result keeps the marker hidden through ShouldShow.
    _user = FindPlayer(*_region, building->Current().ownerId);
}

Ref<UI::Markers::Marker> TownhallMarkerOrigin::InstantiateMarker(Vec3 position, SceneObject& parent) {
    return GetMarker().Instantiate(position, {}, &parent)->Init(_user);
}

void TownhallMarkerOrigin::OnDestroy() {
    if (_markers) _markers->Unregister(this);
}
