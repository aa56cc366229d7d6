/*
 * Merges the groups by working out an item's total afresh whenever a group reports it, instead of
 * applying differences. The events therefore serve only to name the ids that changed.
 */
#include "server/resource_groups/union_warehouse.h"

UnionWarehouse::UnionWarehouse(Groups groups) : _groups(std::move(groups)) {
    for (const auto& group : _groups) {
        _subs.push_back(group->UnitsCreated().Subscribe(this, &UnionWarehouse::UpdateUnits));
        // Created and destroyed can share a handler because it asks the groups what they hold now,
        // which relies on a group changing its list before it raises the event.
        _subs.push_back(group->UnitsDestroyed().Subscribe(this, &UnionWarehouse::UpdateUnits));
        _subs.push_back(group->UnitUpdated().Subscribe(
            this, [this](const IResourceGroup*, const WarehouseItem& item) { UpdateUnit(item.itemId); }));
    }
    UpdateAll();
}

void UnionWarehouse::UpdateAll() {
    for (const auto& group : _groups) UpdateUnits(group.get(), group->Items());
}

void UnionWarehouse::UpdateUnits(const IResourceGroup*, const std::vector<WarehouseItem>& items) {
    for (const WarehouseItem& item : items) UpdateUnit(item.itemId);
}

void UnionWarehouse::UpdateUnit(int itemId) {
    // Amounts of 5 and 3 give 8. A group holding the item at zero still keeps it listed; it goes
    // only when no group has the id.
    std::optional<WarehouseItem> total;
    for (const auto& group : _groups) {
        if (const auto item = group->TryGetValue(itemId)) total = total ? total->Sum(*item) : *item;
    }
    if (total)
        _items.UpdateUnit(*total);
    else
        _items.DestroyUnit(WarehouseItem{itemId});
}
