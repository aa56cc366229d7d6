/*
 * Changes the item list first and raises the event afterwards, so a subscriber that reads the
 * group from its handler already sees the new state.
 */
#include "server/resource_groups/resource_group.h"

#include "engine/core/lookup.h"

std::optional<WarehouseItem> IResourceGroup::TryGetValue(int itemId) const {
    const WarehouseItem* item = engine::FindBy(_items, &WarehouseItem::itemId, itemId);
    return item ? std::optional(*item) : std::nullopt;
}

void IResourceGroup::Create(const std::vector<WarehouseItem>& items) {
    _items.insert(_items.end(), items.begin(), items.end());
    if (!items.empty()) _unitsCreated.Update(this, items);
}

void IResourceGroup::Update(WarehouseItem item) {
    // Looks odd but works because equality compares ids only: the held entry with this id is
    // overwritten by the one with the new amount.
    std::ranges::replace(_items, item, item);
    _unitUpdated.Update(this, item);
}

void IResourceGroup::Destroy(const std::vector<WarehouseItem>& items) {
    for (const WarehouseItem& item : items) std::erase(_items, item);
    if (!items.empty()) _unitsDestroyed.Update(this, items);
}
