#pragma once

#include "engine/render/collider.h"
#include "foundation/pools/fabric.h"
#include "region_view/markers/marker.h"
#include "state/orders/queue_order.h"

class Car;
class MarkersManager;
class OrderProgressMarker;
class PenaltyMarker;
class WarehouseManager;

/// One bay of a parking, bound to one queue: it shows a car while the queue has an order, and a countdown while the
/// queue is blocked.
class Parking : public Component, public IMarkerTarget {
public:
    using OnClicked = std::function<void(const QueueOrder&)>;

    Template<Car> _template;
    Template<OrderProgressMarker> _orderMarker;
    Template<PenaltyMarker> _marker;
    Ref<engine::BoxCollider> _bounds;

    void Construct(std::shared_ptr<WarehouseManager> warehouse, Ref<MarkersManager> markers,
                   std::shared_ptr<Fabric<PenaltyMarker>> fabric,
                   std::shared_ptr<Fabric<OrderProgressMarker>> orderFabric);
    void Init(UnitPtr<QueueOrder> queue, OnClicked onClicked);
    void Clear();

    engine::Bounds Bounds() const override { return _bounds->WorldBounds(); }
    Vec3 Position() const override { return Node().Position(); }
    bool ShouldShow() const override;
    Ref<UI::Markers::Marker> InstantiateMarker(Vec3 position, SceneObject& parent) override;

private:
    INJECT(Construct);

    void OnDestroy() override { Clear(); }
    void OnUpdated(const QueueOrder& queue);
    void CreateCar(const QueueOrder& queue);
    void DemolishCar();

    std::shared_ptr<WarehouseManager> _warehouse;
    Ref<MarkersManager> _markers;
    std::shared_ptr<Fabric<PenaltyMarker>> _fabric;
    std::shared_ptr<Fabric<OrderProgressMarker>> _orderFabric;

    UnitPtr<QueueOrder> _order;
    OnClicked _onClicked;
    /// Of the order whose car stands here; 0 for none.
    int _orderId = 0;
    Ref<Car> _current;
    Subscription _sub;
};
