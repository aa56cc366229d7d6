/*
 * Routes taps to windows by owner and scheme, once the view is initialised. Both components listen
 * to the same tap event, and their opposite owner checks keep one tap from opening two windows.
 */
#include "region_view/buildings/craft_building_view.h"

#include "region_view/markers/building_marker.h"
#include "region_view/markers/markers_manager.h"
#include "region_view/region_windows.h"

void CraftBuildingView::Construct(Ref<MarkersManager> markers, std::shared_ptr<BuildingMarker::Fabric> fabric,
                                  std::shared_ptr<WindowsManager> windows) {
    _markers = std::move(markers);
    _fabric = std::move(fabric);
    _windows = std::move(windows);
}

void CraftBuildingView::OnInited() {
    // A repeated Init must not leave the earlier tap subscription in place.
    _sub.Dispose();
    if (!UserOwner()) return;
    if (Building()->Current().schemeId != Schemes::kTownhall) return _markers->Register(this);
    _sub = Tapped().Subscribe(this, [this] { RegionWindows::OpenCraftBuilding(*_windows, Building()); });
}

Ref<UI::Markers::Marker> CraftBuildingView::InstantiateMarker(Vec3 position, SceneObject& parent) {
    return _fabric->Instantiate(_marker, position, parent)->Init(Building(), Tapped());
}

void CraftBuildingView::OnDestroy() {
    BuildingView::OnDestroy();
    // Also reached by views that never registered, such as townhalls and other players' buildings.
    if (_markers) _markers->Unregister(this);
}

void NeighbourBuilding::OpenWindow(const Ref<BuildingView>& view) {
    if (!view->UserOwner()) RegionWindows::OpenNeighbourBuilding(*_windows, view->Building());
}
