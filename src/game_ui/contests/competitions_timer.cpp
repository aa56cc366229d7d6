/*
 * Shows the time left of a copied room, recomputed from the clock on each update, with an optional
 * bar and slider.
 */
#include "game_ui/contests/competitions_timer.h"

#include "foundation/timing/time_utils.h"

void CompetitionsTimer::Init(const ContestRoomManager::Room& room) {
    _room = room;
    OnUpdate();
}

std::string CompetitionsTimer::TimeText(int64_t ms) {
    constexpr int64_t kHour = 3'600'000, kDay = 24 * kHour;
    // 3'600'000 ms already takes the hour form, "01:00:00"; 3'599'000 ms gives "59:59".
    return engine::FormatDuration(ms, ms >= kDay ? "dd'.'hh':'mm':'ss" : ms >= kHour ? "hh':'mm':'ss" : "mm':'ss");
}

void CompetitionsTimer::OnUpdate() {
    const int64_t now = TimeUtils::UnixNowMs();
    // At the exact finish the row still shows, with zero left.
    const bool running = _room.Exists() && now <= _room.finish;
    _root->SetActive(running);
    if (!running) return;

    for (const auto& text : _time) text->SetArgs(TimeText(_room.finish - now));
    if (_fill) _fill->SetFillAmount(_room.GetNormalizedDuration(now));
    if (_slider) _slider->SetValue(_room.GetNormalizedDuration(now));
}
