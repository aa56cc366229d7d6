#pragma once

#include "foundation/prelude.h"
#include "state/contests/contest_room_manager.h"

class GameAnalytics;

namespace Core::Analytics {

/// Reports when a player who was seen without a contest room gets one.
class ContestRoomMetrics : public Component {
private:
    void Construct(std::shared_ptr<GameAnalytics> analytics, std::shared_ptr<ContestRoomManager> contestRoom);
    INJECT(Construct);

    void OnDestroy() override { _sub.Dispose(); }
    void OnUpdated(const ContestRoomManager::Room& room);

    std::shared_ptr<GameAnalytics> _analytics;
    Subscription _sub;
    std::optional<bool> _exists;
};

} // namespace Core::Analytics
