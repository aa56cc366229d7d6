/*
 * Picks one of three displays on every update from the contest schedule and the player's room:
 * waiting, active or limbo. The countdown is then refreshed, but only when its whole seconds have
 * changed.
 */
#include "region_view/markers/schedule_marker.h"

#include "foundation/timing/time_utils.h"
#include "foundation/widgets/localized_text_args.h"
#include "region_view/region_windows.h"
#include "state/contests/contest_room_manager.h"

void ScheduleMarker::Construct(std::shared_ptr<ContestRoomManager> contestRoom,
                               std::shared_ptr<WindowsManager> windows) {
    _contestRoom = std::move(contestRoom);
    _activateTicket->SetListener(this, [windows] { RegionWindows::ShowContestTickets(*windows); });
}

void ScheduleMarker::OnUpdate() {
    if (!_contestRoom) return;
    const int64_t now = TimeUtils::UnixNowMs();
    const auto& schedule = _contestRoom->CurrentSchedule();
    const auto& room = _contestRoom->CurrentRoom().Current();
    const auto untilStart = schedule.Exists() ? schedule.Current().GetWaitingTime(now) : std::nullopt;
    const auto untilEnd = schedule.Exists() ? schedule.Current().GetActiveTime(now) : std::nullopt;

    const bool inRoom = room.Exists() && room.IsActive(now);
    // These exclude each other, as one needs the player outside a room and the other inside. A
    // contest that runs without the player gives neither, and so the limbo display with its
    // ticket.
    const bool waiting = untilStart && !inRoom, active = untilEnd && inRoom;
    _waitRoot->SetActive(waiting);
    _activeRoot->SetActive(active);
    _limboRoot->SetActive(!waiting && !active);
    ShowCountdown((waiting ? untilStart : untilEnd).value_or(0) / 1000);
}

void ScheduleMarker::ShowCountdown(int64_t seconds) {
    constexpr int64_t kHour = 3600, kDay = 24 * kHour;
    constexpr float kTotalDuration = 7 * kDay;
    if (std::exchange(_previous, seconds) == seconds) return;
    // With 90,000 seconds left this gives 1 day and 1 hour, and the fill below is 1 - 90,000 /
    // 604,800, about 0.85.
    for (const auto& text : _args) text->SetArgs(seconds / kDay, seconds % kDay / kHour);
    _fill->SetFillAmount(1 - static_cast<float>(seconds) / kTotalDuration);
}
