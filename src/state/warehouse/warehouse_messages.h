#pragma once

#include "server/records/warehouse_item.h"

// Every amount here is the new total, never a difference.

struct GetWarehouseResponse {
    std::vector<WarehouseItem> items;
    JSON_FIELDS(GetWarehouseResponse, items)
};

struct UnitsUpdateResponse {
    std::vector<WarehouseItem> items;
    JSON_FIELDS(UnitsUpdateResponse, items)
};

struct AddItemExchange {
    int id = 0;
    float amount = 0;
    JSON_FIELDS(AddItemExchange, id, amount)
};
