#pragma once

#include "server/records/order.h"

namespace Core::Managers {

/// One of a building's order queues, which holds one order at most.
struct QueueOrder {
    int Id = 0;
    int BuildingId = 0;
    /// The time until which the queue is blocked.
    int64_t Penalty = 0;
    std::optional<Order> Info;
    bool Contest = false;

    bool InPenalty(int64_t timeMs) const { return timeMs < Penalty; }
    /// 0 while the queue is empty.
    int OrderId() const { return Info ? Info->orderId : 0; }
    std::string ToString() const { return engine::Format("Id: {0}, Order: {1}", Id, Info ? Info->ToString() : ""); }

    bool operator==(const QueueOrder& other) const { return Id == other.Id; }
    JSON_FIELDS(QueueOrder, Id, BuildingId, Penalty, Info, Contest)
};

} // namespace Core::Managers

using Core::Managers::QueueOrder;
