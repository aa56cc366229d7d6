/*
 * Registers the player's own parking with the markers and the orders presenter once the view is
 * set up, and withdraws both when it is destroyed.
 */
#include "region_view/orders/parking_building_view.h"

#include "region_view/markers/markers_manager.h"
#include "region_view/markers/parking_marker.h"
#include "region_view/orders/orders_presenter.h"
#include "region_view/orders/parkings.h"

void ParkingBuildingView::Construct(Ref<OrdersPresenter> ordersPresenter, std::shared_ptr<ParkingMarker::Fabric> fabric,
                                    Ref<MarkersManager> markers) {
    _ordersPresenter = std::move(ordersPresenter);
    _fabric = std::move(fabric);
    _markers = std::move(markers);
}

void ParkingBuildingView::OnInited() {
    if (!UserOwner()) return;
    _markers->Register(this);
    _ordersPresenter->Register(Building()->Current().buildingId, _parkings);
}

void ParkingBuildingView::OnDestroy() {
    BuildingView::OnDestroy();
    if (_markers) _markers->Unregister(this);
    // Also runs for other owners' buildings, which were not registered; the presenter then finds
    // no match and returns. Passing `_parkings` limits the removal to this view's own
    // registration.
    if (_ordersPresenter && Building()) _ordersPresenter->Unregister(Building()->Current().buildingId, _parkings);
}

Ref<UI::Markers::Marker> ParkingBuildingView::InstantiateMarker(Vec3 position, SceneObject& parent) {
    return _fabric->Instantiate(_marker, position, parent)->Init(Building(), Node());
}
