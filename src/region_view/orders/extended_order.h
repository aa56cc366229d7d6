#pragma once

#include "foundation/prelude.h"
#include "foundation/reactive/updatable_collection.h"
#include "server/records/order.h"
#include "server/records/warehouse_item.h"

/// An order together with how much of its resource the warehouse holds.
class ExtendedOrder final : public Object, public IDisposable {
public:
    ExtendedOrder(Order order, const IUpdatableCollection<WarehouseItem>& items);

    const Order& Info() const { return _info; }
    /// 0 until the warehouse has the resource; it keeps its last value if that is taken away again.
    float CurrentAmount() const { return _currentAmount; }
    const IEvent<>& Updated() const { return _updated; }

    void Dispose() override { _subscription.Dispose(); }

private:
    bool TrySubscribe(const UnitPtr<WarehouseItem>& unit);
    void OnItemChanged(const WarehouseItem& item);

    Order _info;
    float _currentAmount = 0;
    Event<> _updated;
    /// To new items until the right one is found, then to that.
    Subscription _subscription;
};
