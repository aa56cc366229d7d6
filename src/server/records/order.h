#pragma once

#include "engine/core/format.h"
#include "engine/core/json_mapping.h"

namespace Core::Network::Data {

/// Goods that a truck in one of a parking's queues is waiting for.
struct Order {
    int orderId = 0;
    int buildingId = 0;
    int queueId = 0;
    int itemId = 0;
    std::optional<int> roomId;
    std::optional<float> points;
    float amount = 0;
    int64_t created = 0;
    bool closed = false;
    JSON_FIELDS(Order, orderId, buildingId, queueId, itemId, roomId, points, amount, created, closed)

    bool IsContest() const { return roomId.has_value(); }
    /// Marks a contest order whose room is not known.
    Order AsContest() const {
        Order marked = *this;
        marked.roomId = -1;
        return marked;
    }
    bool IsCompleted() const { return amount <= 0; }
    float GetNeededAmount() const { return amount; }
    bool Exists() const { return orderId != 0 && buildingId != 0 && queueId != 0; }
    std::string ToString() const {
        return engine::Format("orderId: {0}, queueId: {1}, buildingId: {2}", orderId, queueId, buildingId);
    }
    bool operator==(const Order& other) const { return orderId == other.orderId; }
};

} // namespace Core::Network::Data

using Core::Network::Data::Order;
