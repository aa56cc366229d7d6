/*
 * Declares the JSON bodies that OrdersManager exchanges about orders: requests that carry a single
 * id, and responses that carry a penalty or the orders with their queues. Orders and queues travel
 * as two separate lists, and AsDictionary joins them by the queue that an order names.
 */
#pragma once

#include "state/orders/orders_manager.h"

struct OrdersManager::ShipRequest {
    int orderId = 0;
    JSON_FIELDS(ShipRequest, orderId)
};

struct OrdersManager::CancelOrderRequest {
    int orderId = 0;
    JSON_FIELDS(CancelOrderRequest, orderId)
};

struct OrdersManager::CancelOrderResponse {
    int64_t penalty = 0;
    JSON_FIELDS(CancelOrderResponse, penalty)
};

struct OrdersManager::SkipPenaltyRequest {
    int queueId = 0;
    JSON_FIELDS(SkipPenaltyRequest, queueId)
};

struct OrdersManager::OrdersQueue {
    int queueId = 0;
    int buildingId = 0;
    /// Not read: an order names its own queue.
    int orderId = 0;
    int64_t penalty = 0;

    // Two records with the same queueId are equal even when their penalties differ, so this can't
    // detect a change.
    bool operator==(const OrdersQueue& other) const { return queueId == other.queueId; }
    JSON_FIELDS(OrdersQueue, queueId, buildingId, orderId, penalty)
};

struct OrdersManager::GetOrdersResponse {
    std::vector<Order> orders;
    std::vector<OrdersQueue> queues;

    /// Gives each queue the first order that names it.
    Listing AsDictionary(bool contest) const;
    GetOrdersResponse operator+(const GetOrdersResponse& other) const;

    JSON_FIELDS(GetOrdersResponse, orders, queues)
};
