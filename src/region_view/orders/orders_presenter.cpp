/*
 * Brings together two things that may arrive in either order: a building's parkings and its order
 * queues. `Register` and the dictionary's events both lead to `Bind`, which acts once both sides
 * are there. A tap on an order then leads to `ShowOrder`, whose window calls back to ship, cancel
 * or step to another order. `Clear` unbinds the parkings but keeps their registrations, so a later
 * `Init` can bind them again.
 */
#include "region_view/orders/orders_presenter.h"

#include "foundation/utility/math_extentions.h"
#include "region_view/orders/parkings.h"
#include "region_view/region_windows.h"
#include "services/analytics/events.h"
#include "services/analytics/game_analytics.h"
#include "state/orders/orders_manager.h"
#include "state/prices/enough_checker.h"

void OrdersPresenter::Construct(std::shared_ptr<OrdersManager> orders, std::shared_ptr<WindowsManager> windows,
                                std::shared_ptr<EnoughChecker> checker, std::shared_ptr<GameAnalytics> analytics) {
    _orders = std::move(orders);
    _windows = std::move(windows);
    _checker = std::move(checker);
    _analytics = std::move(analytics);
}

void OrdersPresenter::Init() {
    using Entry = IEventableDictionary<int, OrdersManager::Queues>::Entry;
    // Without this, a second `Init` would subscribe twice and bind a new building twice.
    Clear();
    _subs.push_back(
        _orders->Orders().UnitCreated().Subscribe(this, [this](const Entry& building) { Bind(building.Key); }));
    _subs.push_back(
        _orders->Orders().UnitDestroyed().Subscribe(this, [this](const Entry& building) { Unbind(building.Key); }));
    for (const Entry& building : _orders->Orders().Values()) Bind(building.Key);
    _inited = true;
}

void OrdersPresenter::Clear() {
    _subs.TryDispose();
    for (const auto& [buildingId, parkings] : _parkings) Unbind(buildingId);
    _inited = false;
}

void OrdersPresenter::Register(int buildingId, Ref<Parkings> parkings) {
    Unregister(buildingId);
    _parkings[buildingId] = std::move(parkings);
    // Before `Init` the entry is only stored; the loop there binds it.
    if (_inited) Bind(buildingId);
}

void OrdersPresenter::Unregister(int buildingId, const Ref<Parkings>& only) {
    if (!_parkings.contains(buildingId) || (only && _parkings.at(buildingId) != only)) return;
    Unbind(buildingId);
    _parkings.erase(buildingId);
}

void OrdersPresenter::Bind(int buildingId) {
    if (!_parkings.contains(buildingId) || !_orders->Orders().ContainsKey(buildingId)) return;
    _parkings.at(buildingId)
        ->Init(*_orders->Orders()[buildingId]->Current(), engine::Weakly(this, &OrdersPresenter::OnOrderTapped));
}

void OrdersPresenter::Unbind(int buildingId) {
    if (_parkings.contains(buildingId) && _parkings.at(buildingId)) _parkings.at(buildingId)->Clear();
}

// The callbacks keep their own copy of the queue, so they act on what was shown even if the queue
// has moved on.
void OrdersPresenter::ShowOrder(const QueueOrder& queue, int shift) {
    if (!queue.Info) throw NullReferenceError(Format("There is no order in queue {0}", queue.Id));
    RegionWindows::ShowOrder(*_windows, queue,
                             {.apply = engine::Weakly(this, [this, queue] { OnOrderApplyed(queue).Detach(); }),
                              .cancel = engine::Weakly(this, [this, queue] { OnOrderCanceled(queue).Detach(); }),
                              .shift = engine::Weakly(this, [this, queue](int step) { Shift(queue, step); })},
                             shift);
}

Task<> OrdersPresenter::OnOrderApplyed(QueueOrder queue) {
    const Order order = *queue.Info;
    if (ResourcePairs deficit; !_checker->Check(ResourcePairs{{order.itemId, order.amount}}, deficit)) {
        RegionWindows::OpenNotEnough(*_windows, deficit);
        co_return;
    }
    // The window closes before the wait, and the event is sent only if `Ship` returns true.
    RegionWindows::CloseOrder(*_windows);
    if (co_await _orders->Ship(queue)) _analytics->Send(OrderCompleted(order));
}

Task<> OrdersPresenter::OnOrderCanceled(QueueOrder queue) {
    RegionWindows::CloseOrder(*_windows);
    if (co_await _orders->Cancel(queue)) _analytics->Send(OrderCanceled(*queue.Info));
}

void OrdersPresenter::Shift(const QueueOrder& queue, int shift) {
    std::vector<QueueOrder> alike;
    for (const auto& building : _orders->Orders().Values()) {
        for (const auto& [id, unit] : building.Value->Current()->Values()) {
            if (unit->Current().Info && unit->Current().Contest == queue.Contest) alike.push_back(unit->Current());
        }
    }
    // No order of this contest is left, so the window opens again on the one it was given.
    if (alike.empty()) return ShowOrder(queue, 0);
    const auto found = std::ranges::find(alike, queue);
    // A queue that is no longer in the list counts as place -1, so a step of 1 opens the first
    // order. With three orders, place 2 and a step of 1 give 3, which wraps round to 0.
    const int place = found == alike.end() ? -1 : static_cast<int>(found - alike.begin());
    ShowOrder(alike[MathExtentions::Looped(place + shift, static_cast<int>(alike.size()))], shift);
}
