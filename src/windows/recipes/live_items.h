#pragma once

#include "foundation/prelude.h"
#include "server/records/warehouse_item.h"

using LiveItems = std::vector<UnitPtr<WarehouseItem>>;

/// Null when the resource has no item.
inline UnitPtr<WarehouseItem> FindItem(const LiveItems& items, int resourceId) {
    const auto found = std::ranges::find(items, resourceId, [](const auto& item) { return item->Current().itemId; });
    return found == items.end() ? nullptr : *found;
}

/// The same, but a missing item throws.
inline UnitPtr<WarehouseItem> RequireItem(const LiveItems& items, int resourceId) {
    if (auto item = FindItem(items, resourceId)) return item;
    throw InvalidOperationError(Format("The warehouse has no item for resource {0}", resourceId));
}
