/*
 * Pairs an item id with an amount, and lets equality and hash look at the id alone, so collections
 * find an entry whatever its amount.
 */
#pragma once

#include <stdexcept>

#include "engine/core/json_mapping.h"

namespace Core::Network::Data {

struct WarehouseItem {
    int itemId = 0;
    float amount = 0;
    JSON_FIELDS(WarehouseItem, itemId, amount)

    WarehouseItem Sum(const WarehouseItem& other) const {
        // Amounts add up only for one id: 5 and 3 of item 7 give 8 of item 7.
        if (itemId != other.itemId) throw std::invalid_argument("Different id's");
        return {itemId, amount + other.amount};
    }
    bool operator==(const WarehouseItem& other) const { return itemId == other.itemId; }
    size_t Hash() const { return itemId; }
};

} // namespace Core::Network::Data

using Core::Network::Data::WarehouseItem;
