/*
 * Wraps an order window with the contest clock, points and a way to the rating. Init hands the
 * order and its callbacks to the inner window, and the apply and cancel callbacks also close this
 * one. The room is read once per Init, to start the timer and to choose between the two panels.
 */
#include "game_ui/contests/contest_order_window.h"

#include "foundation/timing/time_utils.h"
#include "foundation/utility/text_formatting.h"
#include "game_ui/contests/competitions_timer.h"
#include "game_ui/contests/rating_window.h"
#include "services/analytics/events.h"
#include "services/analytics/game_analytics.h"
#include "windows/framework/windows_manager.h"
#include "windows/orders/order_window.h"

void PointsDisplay::Init(const Order& order) {
    // Set both ways, so an order without points hides what the previous one showed.
    _root->SetActive(order.points.has_value());
    if (order.points) _amount->SetArgs(TextFormatting::FormatXdotXX(*order.points));
}

void ContestOrderWindow::Construct(std::shared_ptr<WindowsManager> windows,
                                   std::shared_ptr<ContestRoomManager> contestRoom,
                                   std::shared_ptr<GameAnalytics> analytics) {
    _windows = std::move(windows);
    _contestRoom = std::move(contestRoom);
    _analytics = std::move(analytics);
}

void ContestOrderWindow::Init(const Order& order, std::function<void()> onApplyed, std::function<void()> onCanceled,
                              std::function<void(int)> onShifting, int shift) {
    CloseOn(_close);
    _rating->SetListener(this, &ContestOrderWindow::ShowRating);

    const ContestRoomManager::Room& room = _contestRoom->CurrentRoom().Current();
    _timer->Init(room);
    _eventName->SetText("Competitions");
    // Shifting is passed on unwrapped, since it leaves this window open for another Init.
    _orderInfo->Init(order, ThenClose(std::move(onApplyed)), ThenClose(std::move(onCanceled)), std::move(onShifting),
                     shift);
    _points->Init(order);

    const bool competing = room.Exists() && room.IsActive(TimeUtils::UnixNowMs());
    _existRoomRoot->SetActive(competing);
    _empyRoomRoot->SetActive(!competing);
}

std::function<void()> ContestOrderWindow::ThenClose(std::function<void()> action) {
    // The action runs before Close. It must not be empty, because calling an empty std::function
    // throws; the window must outlive the returned callback, which keeps a plain this.
    return [this, action = std::move(action)] {
        action();
        Close();
    };
}

void ContestOrderWindow::ShowRating() {
    const auto rating = _windows->Spawn<RatingWindow>();
    rating->Init(_contestRoom->CurrentRoom().Current(), _contestRoom->Members().Current(),
                 [rating] { rating->Close(); });
    _analytics->Send(RatingWindowOpened(RatingWindowOpened::Source::OrderWindow));
}
