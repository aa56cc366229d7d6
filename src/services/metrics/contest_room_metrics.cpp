/*
 * Watches the current contest room and sends one event on each change from no room to a room.
 */
#include "services/metrics/contest_room_metrics.h"

#include "services/analytics/events.h"
#include "services/analytics/game_analytics.h"

namespace Core::Analytics {

void ContestRoomMetrics::Construct(std::shared_ptr<GameAnalytics> analytics,
                                   std::shared_ptr<ContestRoomManager> contestRoom) {
    _analytics = std::move(analytics);
    const auto& room = contestRoom->CurrentRoom();
    _sub.Dispose();
    _sub = room.Subscribe(this, &ContestRoomMetrics::OnUpdated);
    if (room.Exists()) OnUpdated(room.Current());
}

void ContestRoomMetrics::OnUpdated(const ContestRoomManager::Room& room) {
    // An empty _exists does not equal false, so the first update only records the state: true at
    // first sends nothing, false and then true sends the event.
    if (_exists == false && room.Exists()) _analytics->Send(CompetitionsJoined());
    _exists = room.Exists();
}

} // namespace Core::Analytics
