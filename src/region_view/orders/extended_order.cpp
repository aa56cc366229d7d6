/*
 * Finds the warehouse item an order asks for, now or when it appears, and follows its amount.
 */
#include "region_view/orders/extended_order.h"

ExtendedOrder::ExtendedOrder(Order order, const IUpdatableCollection<WarehouseItem>& items) : _info(order) {
    if (std::ranges::any_of(items.Collection(), [this](const auto& unit) { return TrySubscribe(unit); })) return;
    _subscription = items.UnitCreated().Subscribe(this, &ExtendedOrder::TrySubscribe);
}

bool ExtendedOrder::TrySubscribe(const UnitPtr<WarehouseItem>& unit) {
    if (unit->Current().itemId != _info.itemId) return false;
    // Drops the wait for new items once the match is found, so that later arrivals no longer reach
    // this method.
    _subscription.Dispose();
    _subscription = unit->Subscribe(this, &ExtendedOrder::OnItemChanged);
    if (unit->Exists()) OnItemChanged(unit->Current());
    return true;
}

void ExtendedOrder::OnItemChanged(const WarehouseItem& item) {
    _currentAmount = item.amount;
    _updated.Emit();
}
