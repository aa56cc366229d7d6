#pragma once

#include "engine/ui/widgets.h"
#include "services/analytics/game_analytics.h"
#include "state/contests/contest_room_manager.h"

class WindowsManager;

/// The HUD's view of the contest cycle, and the way to the rating.
class CompetitionsButton : public Component {
public:
    enum class Condition {
        /// For the next period.
        Wait,
        /// The player is in a running room.
        Active,
        /// A period is running without the player.
        Limbo,
    };

    Ref<ui::Button> _openWindow;
    Ref<ui::Text> _points;
    /// Both take days, hours and minutes.
    Ref<ui::Text> _competitionsTime, _scheduleTime;
    Ref<SceneObject> _competitionsRoot, _scheduleRoot, _limboRoot;

private:
    void Construct(std::shared_ptr<ContestRoomManager> contestRoom, std::shared_ptr<WindowsManager> windows,
                   std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);

    void OnUpdate() override;
    void OnDestroy() override { _sub.Dispose(); }
    Task<> Open();
    static void SetTime(ui::Text& text, int64_t timeMs, int64_t& shownMinutes);

    std::shared_ptr<ContestRoomManager> _contestRoom;
    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<GameAnalytics> _analytics;
    Subscription _sub;
    int64_t _competitionsMinutes = -1;
    int64_t _sceduleMinutes = -1;
};
