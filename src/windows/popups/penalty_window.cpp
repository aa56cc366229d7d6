#include "windows/popups/penalty_window.h"

#include "services/analytics/events.h"

void PenaltyWindow::Construct(std::shared_ptr<OrdersManager> orders, std::shared_ptr<GameAnalytics> analytics) {
    _orders = std::move(orders);
    _analytics = std::move(analytics);
}

void PenaltyWindow::Init(UnitPtr<QueueOrder> queue) {
    _queue = std::move(queue);
    _motion->Enable(_queue->Current().BuildingId);
}

Task<> PenaltyWindow::SkipByGems(int64_t durationMs, float gems) {
    if (co_await _orders->SkipPenalty(_queue->Current())) _analytics->Send(OrderPenaltySkipped(durationMs, gems));
}

Task<bool> PenaltyWindow::SkipByAd(int64_t durationMs) {
    const QueueOrder queue = _queue->Current();
    if (co_await _orders->SpeedUpPenalty(queue)) _analytics->Send(OrderPenaltySpeedUp(durationMs, queue.Contest));
    co_return true;
}
