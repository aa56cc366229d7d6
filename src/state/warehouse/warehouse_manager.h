#pragma once

#include "foundation/reactive/updatable_collection.h"
#include "server/records/warehouse_item.h"
#include "state/manager_base.h"

struct UnitsUpdateResponse;
struct AddItemExchange;

/// How much of each resource the player stores.
class WarehouseManager : public ManagerBase {
public:
    WarehouseManager(std::shared_ptr<ITypedExchanger> exchanger, std::shared_ptr<ITypedRequester> requester);

    const IUpdatableCollection<WarehouseItem>& Items() const { return _items; }
    /// The new amounts of a push, raised while Items still holds the old ones.
    const IEvent<std::vector<WarehouseItem>>& ItemsChanging() const { return _itemsChanging; }

    Task<> Update();

private:
    void OnChanged(const UnitsUpdateResponse& notice);
    void OnItemAdded(const AddItemExchange& notice);

    UpdatableCollection<WarehouseItem> _items;
    Event<std::vector<WarehouseItem>> _itemsChanging;
};
