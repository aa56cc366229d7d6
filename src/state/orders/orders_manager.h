#pragma once

#include "foundation/reactive/eventable_dictionary.h"
#include "state/manager_base.h"
#include "state/orders/queue_order.h"

/// The order queues of the player's buildings, ordinary and contest ones alike.
class OrdersManager : public ManagerBase {
public:
    struct GetOrdersResponse;
    struct OrdersQueue;
    struct ShipRequest;
    struct CancelOrderRequest;
    struct CancelOrderResponse;
    struct SkipPenaltyRequest;

    /// One building's queues by id.
    using Queues = std::shared_ptr<const IEventableDictionary<int, QueueOrder>>;
    /// Building id to queue id to queue, as plain values.
    using Listing = OrderedMap<int, OrderedMap<int, QueueOrder>>;

    OrdersManager(std::shared_ptr<ITypedExchanger> exchanger, std::shared_ptr<ITypedRequester> requester);

    /// By building id. A building already has its queues when it is announced.
    const IEventableDictionary<int, Queues>& Orders() const { return _orders; }
    const IEvent<Order>& OrderCreated() const { return _orderCreated; }
    /// The first order of a queue that was blocked.
    const IEvent<Order>& PostPenaltyOrderCreated() const { return _postPenaltyCreated; }
    const IEvent<>& OrderShipped() const { return _orderShipped; }
    const IEvent<>& ContestOrderShipped() const { return _contestOrderShipped; }

    /// Destroys every queue and reads them all again.
    Task<> Update();
    /// Pushes are ignored until the next Update.
    void Clear();

    // Each tells whether it worked; after a time-out, or an answer that cannot be read, by what a fresh read shows.
    Task<bool> Ship(QueueOrder queue);
    Task<bool> Cancel(QueueOrder queue);
    /// For a payment.
    Task<bool> SkipPenalty(QueueOrder queue);
    /// After a rewarded ad.
    Task<bool> SpeedUpPenalty(QueueOrder queue);

private:
    using EditableQueues = EventableDictionary<int, QueueOrder>;

    /// Which of a reload's two reads the server answered. The queues of a failed one are gone until the next.
    struct Reads {
        bool ordinary = false;
        bool contest = false;

        bool Cover(const QueueOrder& queue) const { return queue.Contest ? contest : ordinary; }
    };

    Task<Reads> Reload();
    Task<Reads> UpdateOrders();
    /// `shown` is what to keep of a kind whose read fails.
    Task<Reads> UpdateOrders(Listing shown);
    Task<Reads> ReadOrders(Listing shown);
    Listing Shown() const;
    static Listing OfKind(const Listing& listing, bool contest);
    void OnAllUpdated(const Listing& listing);
    Task<> OnOrderCreated(Order order, bool contest);

    Task<bool> ReloadShowsOrderGone(QueueOrder queue);
    Task<bool> EndPenalty(Action action, QueueOrder queue);
    void ChangeExistingOrder(const QueueOrder& queue, const std::function<void(QueueOrder&)>& change);
    std::optional<QueueOrder> GetOrder(int buildingId, int queueId) const;
    std::shared_ptr<EditableQueues> QueuesOf(int buildingId) const;

    EventableDictionary<int, Queues> _orders;
    Event<Order> _orderCreated;
    Event<Order> _postPenaltyCreated;
    Event<> _orderShipped;
    Event<> _contestOrderShipped;
    /// The latest read, which pushes for unknown queues share while it runs.
    std::optional<Task<Reads>> _updating;
    bool _active = false;
    /// Orders pushed while the queues were being read again, with whether each is a contest's.
    std::vector<std::pair<Order, bool>> _heardWhileReading;
};
