/*
 * Joins a reply's orders to its queues by queue id and groups the queues by building.
 */
#include "state/orders/orders_messages.h"

OrdersManager::Listing OrdersManager::GetOrdersResponse::AsDictionary(bool contest) const {
    std::unordered_map<int, std::optional<Order>> firstOrders;
    // If a queue has several orders, the first listed stays: orders 7 and 8 for one queue leave 7.
    for (const Order& order : orders) firstOrders.try_emplace(order.queueId, order);

    Listing listing;
    for (const OrdersQueue& queue : queues) {
        // For a queue without an order the lookup adds an empty optional, so the queue is still
        // listed, with no order.
        const QueueOrder slot{queue.queueId, queue.buildingId, queue.penalty, firstOrders[queue.queueId], contest};
        listing[queue.buildingId].try_emplace(queue.queueId, slot);
    }
    return listing;
}

OrdersManager::GetOrdersResponse OrdersManager::GetOrdersResponse::operator+(const GetOrdersResponse& other) const {
    GetOrdersResponse sum = *this;
    sum.orders.insert(sum.orders.end(), other.orders.begin(), other.orders.end());
    sum.queues.insert(sum.queues.end(), other.queues.begin(), other.queues.end());
    return sum;
}
