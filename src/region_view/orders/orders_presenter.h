#pragma once

#include "foundation/prelude.h"
#include "state/orders/queue_order.h"

class GameAnalytics;
class OrdersManager;
class Parkings;
class WindowsManager;
namespace Core::Managers {
class EnoughChecker;
}

/// Connects the order queues to the parkings, and carries out what the player does in the order window.
class OrdersPresenter : public Component {
public:
    void Construct(std::shared_ptr<OrdersManager> orders, std::shared_ptr<WindowsManager> windows,
                   std::shared_ptr<Core::Managers::EnoughChecker> checker, std::shared_ptr<GameAnalytics> analytics);
    void Init();

    /// May come before Init. It replaces an earlier registration of the building.
    void Register(int buildingId, Ref<Parkings> parkings);
    /// With `only`, a newer registration of the same building stays: a reload makes the new view before the old goes.
    void Unregister(int buildingId, const Ref<Parkings>& only = nullptr);

private:
    INJECT(Construct);

    void OnDestroy() override { Clear(); }
    void Clear();
    void Bind(int buildingId);
    void Unbind(int buildingId);

    void OnOrderTapped(const QueueOrder& queue) { ShowOrder(queue, 0); }
    /// `shift` tells the window which way to slide.
    void ShowOrder(const QueueOrder& queue, int shift);
    Task<> OnOrderApplyed(QueueOrder queue);
    Task<> OnOrderCanceled(QueueOrder queue);
    /// Steps through the orders of the same kind, round and round.
    void Shift(const QueueOrder& queue, int shift);

    std::shared_ptr<OrdersManager> _orders;
    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<Core::Managers::EnoughChecker> _checker;
    std::shared_ptr<GameAnalytics> _analytics;
    OrderedMap<int, Ref<Parkings>> _parkings;
    Subscriptions _subs;
    bool _inited = false;
};
