/*
 * Joins an order, its truck graphics and its marker source into one marker target, which asks for
 * a marker only between the truck's arrival and the order's completion.
 */
#pragma once

#include "engine/render/collider.h"
#include "region_view/markers/marker.h"
#include "region_view/orders/car_gfx.h"
#include "region_view/orders/extended_order.h"

/// The truck that waits for one order, and carries its marker.
class Car : public Component, public IMarkerTarget {
public:
    using MarkerSource = std::function<Ref<UI::Markers::Marker>(Vec3 position, SceneObject& parent)>;

    Ref<engine::BoxCollider> _collider;
    Vec3 _localOffset;
    Ref<AbstractCarGfx> _gfx;

    void Init(std::shared_ptr<ExtendedOrder> order, MarkerSource source) {
        _order = std::move(order);
        _markerSource = std::move(source);
    }

    // Only starts the departure: the graphics component delays the destruction of its node until
    // the demolish time is over.
    void Demolish() {
        if (_gfx) _gfx->Demolish();
    }

    engine::Bounds Bounds() const override { return _collider->WorldBounds(); }
    Vec3 Position() const override { return Node().TransformPoint(_localOffset); }
    bool ShouldShow() const override { return _gfx->Rized() && !_order->Info().IsCompleted(); }
    Ref<UI::Markers::Marker> InstantiateMarker(Vec3 position, SceneObject& parent) override {
        return _markerSource(position, parent);
    }

private:
    // The marker source may hold the same order, so it is disposed here and not left to the last
    // pointer.
    void OnDestroy() override { TryDispose(_order); }

    std::shared_ptr<ExtendedOrder> _order;
    MarkerSource _markerSource;
};
