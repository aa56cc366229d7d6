/*
 * Shows how much of an order is held against what it wants, and refreshes text and colours
 * whenever the order reports a change.
 */
#include "region_view/markers/order_progress_marker.h"

#include "foundation/utility/text_formatting.h"
#include "foundation/widgets/text_args.h"
#include "region_view/orders/extended_order.h"
#include "state/client_catalogs/resource_icons.h"

OrderProgressMarker& OrderProgressMarker::Init(std::shared_ptr<ExtendedOrder> order, std::function<void()> onClick) {
    _order = std::move(order);
    _icon->SetSprite(Global<ResourceIcons>()[_order->Info().itemId]);
    _button->SetListener(this, std::move(onClick));
    // Init may run again with another order, so the earlier subscription has to end first.
    _sub.Dispose();
    _sub = _order->Updated().Subscribe(this, &OrderProgressMarker::OnUpdated);
    OnUpdated();
    return *this;
}

void OrderProgressMarker::OnUpdated() {
    const float held = _order->CurrentAmount(), wanted = _order->Info().amount;
    // Rounded down for display only: 9.7 held of 10 is shown as 9, and the colour below still
    // compares the exact 9.7.
    _currentProgress->SetArgs(TextFormatting::FormatWhole(std::floor(held)),
                              TextFormatting::FormatWhole(std::floor(wanted)));
    _background->SetColor(held >= wanted ? _avalable : _deficit);
    _coloredText->SetColor(_background->GetColor());
}
