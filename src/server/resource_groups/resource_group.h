#pragma once

#include "engine/core/object.h"
#include "foundation/reactive/event.h"
#include "server/records/warehouse_item.h"

/// One source of the player's holdings, in the shape that a UnionWarehouse merges.
class IResourceGroup : public engine::Object {
public:
    using ItemsEvent = IEvent<const IResourceGroup*, std::vector<WarehouseItem>>;
    using ItemEvent = IEvent<const IResourceGroup*, WarehouseItem>;

    const std::vector<WarehouseItem>& Items() const { return _items; }
    const ItemsEvent& UnitsCreated() const { return _unitsCreated; }
    const ItemEvent& UnitUpdated() const { return _unitUpdated; }
    const ItemsEvent& UnitsDestroyed() const { return _unitsDestroyed; }
    std::optional<WarehouseItem> TryGetValue(int itemId) const;

protected:
    IResourceGroup() = default;

    // Each changes the items, then raises its event unless there is nothing to tell.
    void Create(const std::vector<WarehouseItem>& items);
    void Update(WarehouseItem item);
    void Destroy(const std::vector<WarehouseItem>& items);

private:
    std::vector<WarehouseItem> _items;
    Event<const IResourceGroup*, std::vector<WarehouseItem>> _unitsCreated;
    Event<const IResourceGroup*, WarehouseItem> _unitUpdated;
    Event<const IResourceGroup*, std::vector<WarehouseItem>> _unitsDestroyed;
};
