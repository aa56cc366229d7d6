#pragma once

#include "engine/ui/text.h"
#include "foundation/pools/fabric.h"
#include "region_view/markers/marker.h"
#include "region_view/markers/marker_button.h"
#include "state/orders/queue_order.h"

class WindowsManager;

/// Shows what is left of a penalty, against the longest that there can be.
void ShowPenalty(int64_t remainingMs, ui::Text& time, ui::Image& progress);

/// The countdown over a bay whose queue is blocked.
class PenaltyMarker : public UI::Markers::Marker {
public:
    using Fabric = ::Fabric<PenaltyMarker>;

    Ref<MarkerButton> _button;
    Ref<ui::Text> _time;
    Ref<ui::Image> _progress;

    void Construct(std::shared_ptr<WindowsManager> windows) { _windows = std::move(windows); }
    PenaltyMarker& Init(UnitPtr<QueueOrder> queue);

private:
    INJECT(Construct);

    void OnUpdate() override;

    std::shared_ptr<WindowsManager> _windows;
    UnitPtr<QueueOrder> _queue;
};
