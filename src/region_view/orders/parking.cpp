/*
 * Keeps a bay in step with its queue. An update reaches `OnUpdated`, which replaces the car when
 * the order's id changes; the car is registered with the markers as a separate target beside the
 * bay. The car's marker follows the order and passes clicks back through `_onClicked`, while the
 * bay's own marker is for penalties.
 */
#include "region_view/orders/parking.h"

#include "foundation/timing/time_utils.h"
#include "region_view/markers/markers_manager.h"
#include "region_view/markers/order_progress_marker.h"
#include "region_view/markers/penalty_marker.h"
#include "region_view/orders/car.h"
#include "state/warehouse/warehouse_manager.h"

void Parking::Construct(std::shared_ptr<WarehouseManager> warehouse, Ref<MarkersManager> markers,
                        std::shared_ptr<PenaltyMarker::Fabric> fabric,
                        std::shared_ptr<OrderProgressMarker::Fabric> orderFabric) {
    _warehouse = std::move(warehouse);
    _markers = std::move(markers);
    _fabric = std::move(fabric);
    _orderFabric = std::move(orderFabric);
}

void Parking::Init(UnitPtr<QueueOrder> queue, OnClicked onClicked) {
    Clear();
    _order = std::move(queue);
    _onClicked = std::move(onClicked);
    _sub = _order->Subscribe(this, &Parking::OnUpdated);
    OnUpdated(_order->Current());
    _markers->Register(this);
}

void Parking::Clear() {
    _sub.Dispose();
    DemolishCar();
    if (_markers) _markers->Unregister(this);
    // Forgets the order, so that the next `Init` builds a car even for the same id.
    _orderId = 0;
}

void Parking::OnUpdated(const QueueOrder& queue) {
    // A change that leaves the id alone ends here, so the car does not drive off and come back.
    if (std::exchange(_orderId, queue.OrderId()) == queue.OrderId()) return;
    DemolishCar();
    if (queue.Info) CreateCar(queue);
}

void Parking::CreateCar(const QueueOrder& queue) {
    const auto order = std::make_shared<ExtendedOrder>(*queue.Info, _warehouse->Items());
    const auto onClick = engine::Weakly(this, [this, queue] {
        if (_onClicked) _onClicked(queue);
    });
    _current = _template.Instantiate(Node().Position(), Node().Rotation(), &Node());
    _current->Init(
        order, [order, onClick, fabric = _orderFabric, marker = _orderMarker](Vec3 position, SceneObject& parent) {
            return Ref<UI::Markers::Marker>(fabric->Instantiate(marker, position, parent)->Init(order, onClick));
        });
    _markers->Register(_current);
}

void Parking::DemolishCar() {
    const auto car = std::exchange(_current, nullptr);
    if (car) car->Demolish();
    if (_markers) _markers->Unregister(car);
}

// The answer depends on the clock as well as the queue, so it can change without an update.
bool Parking::ShouldShow() const {
    return _order && _order->Current().InPenalty(TimeUtils::UnixNowMs());
}

Ref<UI::Markers::Marker> Parking::InstantiateMarker(Vec3 position, SceneObject& parent) {
    return _fabric->Instantiate(_marker, position, parent)->Init(_order);
}
