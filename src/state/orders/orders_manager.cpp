/*
 * Mirrors the server's order queues and carries out the player's actions on them. Reads fetch
 * ordinary and contest queues separately, merge them into one Listing and apply it to _orders. An
 * action changes its queue locally once the server confirms it; if the outcome is unknown,
 * everything is read again and the fresh state decides. Pushed orders go straight into a known
 * queue, and start or join a read for an unknown one. While _active is false they are not applied,
 * but those heard during a reload are kept and looked at when it ends.
 */
#include "state/orders/orders_manager.h"

#include "foundation/timing/time_utils.h"
#include "state/orders/orders_messages.h"

namespace {

using Action = ManagerBase::Action;

/// Contest queues have their own label for everything.
struct Labels {
    std::string_view ordinary;
    std::string_view contest;

    // For actions that change something, which unlike a read are not marked as repeatable.
    Action For(bool isContest) const { return Action::Once(isContest ? contest : ordinary); }
    /// A read, which the server may answer twice.
    Action Read(bool isContest) const { return Action::Repeatable(isContest ? contest : ordinary); }
};

constexpr Labels kGetAll{"getOrders", "contestGetOrders"};
constexpr Labels kShip{"shipOrder", "contestShipOrder"};
constexpr Labels kCancel{"cancelOrder", "contestCancelOrder"};
constexpr Labels kSkipPenalty{"skipOrderPenalty", "contestSkipOrderPenalty"};
constexpr Labels kSpeedUpPenalty{"skipOrderPenaltyByAd", "contestSkipOrderPenaltyByAd"};

/// An order that comes this soon after a penalty has ended still counts as the one that follows it.
constexpr int64_t kPenaltyEpsilonMs = 10'000;

} // namespace

OrdersManager::OrdersManager(std::shared_ptr<ITypedExchanger> exchanger, std::shared_ptr<ITypedRequester> requester)
    : ManagerBase(std::move(exchanger), std::move(requester)) {
    const auto onOrdinary = [this](const Order& order) { OnOrderCreated(order, /*contest=*/false).Detach(); };
    const auto onContest = [this](const Order& order) { OnOrderCreated(order.AsContest(), /*contest=*/true).Detach(); };
    AddSub(Exchanger().AddListener<Order>("noticeOrderCreated", this, onOrdinary));
    AddSub(Exchanger().AddListener<Order>("noticeContestOrderCreated", this, onContest));
}

Task<> OrdersManager::Update() {
    co_await Reload();
}

void OrdersManager::Clear() {
    // The queues go before the map that holds them, because QueuesOf finds them through that map.
    for (const auto& building : _orders.Values()) QueuesOf(building.Key)->DestroyAll();
    _orders.DestroyAll();
    _active = false;
}

Task<bool> OrdersManager::Ship(QueueOrder queue) {
    const auto reply = co_await Send(kShip.For(queue.Contest), ShipRequest{queue.OrderId()});
    Console::Info(Format("Ship {0}", queue.ToString()));
    // Tested before Success, because an unanswered shipment would otherwise be reported as failed
    // although it may have happened.
    if (reply.OutcomeUnknown()) co_return co_await ReloadShowsOrderGone(queue);
    if (!reply.Success) co_return false;

    // The queue itself stays and waits for its next order; only the order is taken out.
    ChangeExistingOrder(queue, [](QueueOrder& current) { current.Info.reset(); });
    _orderShipped.Emit();
    if (queue.Contest) _contestOrderShipped.Emit();
    Console::Info(Format("Ship ended {0}", queue.ToString()));
    co_return true;
}

Task<bool> OrdersManager::Cancel(QueueOrder queue) {
    const auto reply =
        co_await Send<CancelOrderResponse>(kCancel.For(queue.Contest), CancelOrderRequest{queue.OrderId()});
    if (reply.OutcomeUnknown()) co_return co_await ReloadShowsOrderGone(queue);
    if (!reply.Success) co_return false;

    ChangeExistingOrder(queue, [&](QueueOrder& current) {
        current.Info.reset();
        // The server sets the penalty. It is a time in Unix milliseconds, as the comparison in
        // OnOrderCreated shows.
        current.Penalty = reply.Result.penalty;
    });
    co_return true;
}

Task<bool> OrdersManager::SkipPenalty(QueueOrder queue) {
    return EndPenalty(kSkipPenalty.For(queue.Contest), queue);
}

Task<bool> OrdersManager::SpeedUpPenalty(QueueOrder queue) {
    return EndPenalty(kSpeedUpPenalty.For(queue.Contest), queue);
}

Task<bool> OrdersManager::EndPenalty(Action action, QueueOrder queue) {
    const auto reply = co_await Send(action, SkipPenaltyRequest{queue.Id});
    if (reply.Success) ChangeExistingOrder(queue, [](QueueOrder& current) { current.Penalty = 0; });
    if (!reply.OutcomeUnknown()) co_return reply.Success;
    co_await Reload();
    const auto reread = GetOrder(queue.BuildingId, queue.Id);
    // A penalty is the time at which it ends, so a lower value than before means that it was
    // lifted: 0 after 5000 gives true, 5000 again gives false. If the read failed, the kept queue
    // still has its old penalty, and the answer is false.
    co_return reread && reread->Penalty < queue.Penalty;
}

Task<bool> OrdersManager::ReloadShowsOrderGone(QueueOrder queue) {
    const Reads reads = co_await Reload();
    const auto reread = GetOrder(queue.BuildingId, queue.Id);
    // Only an answered read of this kind of queue is proof, since a kept copy says nothing about
    // the server. A queue that is gone, or that holds another order, counts: if order 7 was
    // shipped and the queue now shows 8, the shipment worked.
    co_return reads.Cover(queue) && (!reread || reread->OrderId() != queue.OrderId());
}

Task<OrdersManager::Reads> OrdersManager::Reload() {
    // Has to be taken before Clear, which empties _orders; otherwise nothing would be left to keep
    // when a read fails.
    Listing shown = Shown();
    Clear();
    const Reads reads = co_await UpdateOrders(std::move(shown));
    // Set only after the read, so that pushes during it are collected instead of applied to
    // cleared queues.
    _active = true;
    // The read may have been answered before they were made.
    for (const auto& [order, contest] : std::exchange(_heardWhileReading, {})) {
        const auto queue = GetOrder(order.buildingId, order.queueId);
        // A push is replayed only if the read missed it: the queue is unknown, empty, or shows an
        // older order. With a shown order created at 100, a push created at 200 is replayed and
        // one created at 100 is not.
        if (!queue || !queue->Info || queue->Info->created < order.created) OnOrderCreated(order, contest).Detach();
    }
    co_return reads;
}

Task<OrdersManager::Reads> OrdersManager::UpdateOrders() {
    return UpdateOrders(Shown());
}

Task<OrdersManager::Reads> OrdersManager::UpdateOrders(Listing shown) {
    return _updating.emplace(ReadOrders(std::move(shown)));
}

Task<OrdersManager::Reads> OrdersManager::ReadOrders(Listing shown) {
    // Tried again when unanswered, as every other read is, so that a slow link still reads the queues.
    const auto ordinary = co_await Send<GetOrdersResponse>(kGetAll.Read(/*isContest=*/false));
    const auto contest = co_await Send<GetOrdersResponse>(kGetAll.Read(/*isContest=*/true));

    // A kind whose read failed, on a slow link say, keeps the queues that were shown of it: the server still holds
    // them, and an empty town would say otherwise.
    const auto read = [&](const auto& reply, bool isContest) {
        return reply.Success ? reply.Result.AsDictionary(isContest) : OfKind(shown, isContest);
    };
    Listing listing = read(ordinary, /*isContest=*/false);
    // A building found in both kinds keeps its ordinary queues, since try_emplace does not
    // overwrite.
    for (const auto& [buildingId, queues] : read(contest, /*isContest=*/true)) listing.try_emplace(buildingId, queues);
    OnAllUpdated(listing);
    co_return {ordinary.Success, contest.Success};
}

OrdersManager::Listing OrdersManager::Shown() const {
    Listing shown;
    for (const auto& building : _orders.Values()) {
        auto& queues = shown[building.Key];
        // Plain copies, so the listing outlives the dictionaries when they are destroyed.
        for (const auto& [id, queue] : building.Value->Current()->Values()) queues[id] = queue->Current();
    }
    return shown;
}

OrdersManager::Listing OrdersManager::OfKind(const Listing& listing, bool contest) {
    Listing kind;
    for (const auto& [buildingId, queues] : listing) {
        // One matching queue is enough to keep the whole building. A building without queues
        // matches neither kind and is dropped.
        const bool ofKind =
            std::ranges::any_of(queues, [&](const auto& entry) { return entry.second.Contest == contest; });
        if (ofKind) kind.try_emplace(buildingId, queues);
    }
    return kind;
}

void OrdersManager::OnAllUpdated(const Listing& listing) {
    DebugJson::Log(listing);
    for (const auto& [buildingId, listed] : listing) {
        const auto known = QueuesOf(buildingId);
        // A known building keeps its dictionary, so whoever holds it goes on seeing changes. A new
        // dictionary is filled first and then put into _orders.
        const auto queues = known ? known : std::make_shared<EditableQueues>();
        queues->UpdateAndDestroyUnused({listed.begin(), listed.end()});
        if (!known) _orders.UpdateUnit(buildingId, queues);
    }
    for (const auto& building : _orders.Values()) {
        if (!listing.contains(building.Key)) _orders.DestroyUnit(building.Key);
    }
}

Task<> OrdersManager::OnOrderCreated(Order order, bool contest) {
    if (!_active) {
        // Without a running read, as after a plain Clear, the push is dropped.
        if (_updating && !_updating->IsDone()) _heardWhileReading.emplace_back(order, contest);
        co_return;
    }
    if (!order.Exists()) {
        Console::Warn("Null order become");
        co_return;
    }
    Console::Info(Format("OnOrderCreated {0} {1}", order.ToString(), contest));

    if (auto queue = GetOrder(order.buildingId, order.queueId)) {
        queue->Info = order;
        queue->Contest = contest;
        // Stored before the events go out, so that listeners already find the order in its queue.
        QueuesOf(order.buildingId)->UpdateUnit(order.queueId, *queue);
        _orderCreated.Update(order);
        // With the time at 100,000, a penalty that ended at 95,000 still counts, as it is above
        // 90,000; one that ended at 85,000 does not. One that is still running counts too.
        if (queue->Penalty > TimeUtils::UnixNowMs() - kPenaltyEpsilonMs) _postPenaltyCreated.Update(order);
    } else {
        // Several pushes for unknown queues share one read. The task is held in a local, as
        // _updating may be replaced during the wait.
        const Task<Reads> read = _updating && !_updating->IsDone() ? *_updating : UpdateOrders();
        co_await read;
        _orderCreated.Update(order);
    }
}

void OrdersManager::ChangeExistingOrder(const QueueOrder& queue, const std::function<void(QueueOrder&)>& change) {
    // Starts from the present state and not from the caller's copy, which may have aged while the
    // request was under way. If the queue has gone meanwhile, nothing happens.
    auto current = GetOrder(queue.BuildingId, queue.Id);
    if (!current) return;
    change(*current);
    QueuesOf(queue.BuildingId)->UpdateUnit(queue.Id, *current);
    Console::Info(Format("ChangeExistingOrder {0} => {1}", queue.ToString(), current->ToString()));
}

std::optional<QueueOrder> OrdersManager::GetOrder(int buildingId, int queueId) const {
    const auto queues = QueuesOf(buildingId);
    if (!queues || !queues->ContainsKey(queueId)) return std::nullopt;
    // Returns a copy: a change to it shows only after UpdateUnit.
    return queues->Item(queueId)->Current();
}

// Null for an unknown building, so test the result unless the id was just found in _orders.
std::shared_ptr<OrdersManager::EditableQueues> OrdersManager::QueuesOf(int buildingId) const {
    if (!_orders.ContainsKey(buildingId)) return nullptr;
    // The map shows the read-only face of dictionaries that this manager made.
    const auto queues = std::static_pointer_cast<const EditableQueues>(_orders[buildingId]->Current());
    return std::const_pointer_cast<EditableQueues>(queues);
}
