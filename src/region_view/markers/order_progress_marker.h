/*
 * Declares a marker that shares ownership of its order and follows it through one subscription,
 * from Init until the marker is destroyed.
 */
#pragma once

#include "engine/ui/text.h"
#include "foundation/pools/fabric.h"
#include "region_view/markers/marker.h"
#include "region_view/markers/marker_button.h"

class ExtendedOrder;
class TextArgs;

/// What a truck is waiting for, and how much of it the warehouse has.
class OrderProgressMarker : public UI::Markers::Marker {
public:
    using Fabric = ::Fabric<OrderProgressMarker>;

    Ref<ui::Image> _icon;
    Ref<MarkerButton> _button;
    Ref<TextArgs> _currentProgress;
    Ref<ui::Image> _background;
    Ref<ui::Text> _coloredText;
    // Taken once the held amount reaches the wanted one; below that, `_deficit` is.
    Color _avalable;
    Color _deficit;

    OrderProgressMarker& Init(std::shared_ptr<ExtendedOrder> order, std::function<void()> onClick);

private:
    // The subscription calls back into this object, so it must not outlive it.
    void OnDestroy() override { _sub.Dispose(); }
    void OnUpdated();

    std::shared_ptr<ExtendedOrder> _order;
    Subscription _sub;
};
