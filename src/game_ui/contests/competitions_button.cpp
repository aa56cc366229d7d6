/*
 * Shows the contest phase and opens the rating. OnUpdate works out the phase from the schedule and
 * the player's room and shows one of three roots, while points arrive through a subscription that
 * Construct makes and OnDestroy ends. A tap refreshes the room before choosing which window to
 * open.
 */
#include "game_ui/contests/competitions_button.h"

#include "foundation/timing/time_utils.h"
#include "game_ui/contests/rating_window.h"
#include "services/analytics/events.h"
#include "windows/framework/windows_manager.h"

void CompetitionsButton::Construct(std::shared_ptr<ContestRoomManager> contestRoom,
                                   std::shared_ptr<WindowsManager> windows, std::shared_ptr<GameAnalytics> analytics) {
    _contestRoom = std::move(contestRoom);
    _windows = std::move(windows);
    _analytics = std::move(analytics);

    const auto showPoints = [this](float points) { _points->SetText(ToText(points)); };
    _sub.Dispose();
    _sub = _contestRoom->Points().Subscribe(this, showPoints);
    showPoints(_contestRoom->Points().Current());
    _openWindow->SetListener(this, &CompetitionsButton::Open);
    OnUpdate();
}

void CompetitionsButton::OnUpdate() {
    // There is nothing to show until Construct has supplied the room manager.
    if (!_contestRoom) return;
    const int64_t now = TimeUtils::UnixNowMs();
    const auto& schedule = _contestRoom->CurrentSchedule().Current();
    const auto& room = _contestRoom->CurrentRoom().Current();
    // The schedule is asked first, so between periods the condition is Wait even if the room still
    // reports itself active.
    const Condition condition = !schedule.IsActive(now) ? Condition::Wait
                                : room.IsActive(now)    ? Condition::Active
                                                        : Condition::Limbo;

    if (condition == Condition::Active) {
        SetTime(*_competitionsTime, room.Exists() ? room.GetTimeLeft(now) : schedule.GetActiveTime(now).value_or(0),
                _competitionsMinutes);
    } else {
        SetTime(*_scheduleTime, schedule.GetWaitingTime(now).value_or(0), _sceduleMinutes);
    }
    _competitionsRoot->SetActive(condition == Condition::Active);
    _scheduleRoot->SetActive(condition == Condition::Wait);
    _limboRoot->SetActive(condition == Condition::Limbo);
}

void CompetitionsButton::SetTime(ui::Text& text, int64_t timeMs, int64_t& shownMinutes) {
    const int64_t minutes = timeMs / 60'000;
    // The text is rewritten only when the minute changes; the fields start at -1 so that 0 minutes
    // is written too. 93'784'000 ms is 1563 minutes, passed on as 1, "02" and "03".
    if (std::exchange(shownMinutes, minutes) == minutes) return;
    text.SetArgs(minutes / (24 * 60), ToText(minutes / 60 % 24, "00"), ToText(minutes % 60, "00"));
}

Task<> CompetitionsButton::Open() {
    _openWindow->SetInteractable(false);
    co_await _contestRoom->Update();
    // The button may be destroyed during the wait, and its members must not be touched after that.
    if (!Exists()) co_return;
    _openWindow->SetInteractable(true);

    if (_contestRoom->Members().Current().empty()) {
        _windows->Spawn<RatingInfoWindow>();
    } else {
        RatingWindow::Open(*_windows, *_contestRoom);
    }
    _analytics->Send(RatingWindowOpened(RatingWindowOpened::Source::Hud));
}
