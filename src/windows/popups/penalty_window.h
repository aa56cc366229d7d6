#pragma once

#include "services/analytics/game_analytics.h"
#include "state/orders/orders_manager.h"
#include "windows/popups/timer_skip_window.h"

/// Ends the wait that follows a cancelled order.
class PenaltyWindow final : public TimerSkipWindow {
public:
    void Init(UnitPtr<QueueOrder> queue);

private:
    void Construct(std::shared_ptr<OrdersManager> orders, std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);

    int64_t Penalty() const override { return _queue ? _queue->Current().Penalty : 0; }
    ::AdSource AdSource() const override { return ::AdSource::PenaltySkip; }
    Task<> SkipByGems(int64_t durationMs, float gems) override;
    Task<bool> SkipByAd(int64_t durationMs) override;

    std::shared_ptr<OrdersManager> _orders;
    std::shared_ptr<GameAnalytics> _analytics;
    UnitPtr<QueueOrder> _queue;
};
