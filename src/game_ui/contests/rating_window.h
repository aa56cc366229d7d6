#pragma once

#include <functional>

#include "game_ui/contests/competitions_timer.h"
#include "game_ui/contests/rating_window_unit.h"
#include "state/account/login_manager.h"
#include "state/catalogs/contest_info.h"
#include "windows/framework/window.h"

/// A room's members by points, with the prize that each place earns. Also embedded in RatingWorldWindow.
class RatingWindow : public Window {
public:
    using Members = std::vector<ContestRoomManager::Member>;

    ObjectPool<RatingWindowUnit> _units;
    Ref<CompetitionsTimer> _timer;
    Ref<ui::Button> _exit;

    /// Without members, the player stands alone in first place.
    void Init(const ContestRoomManager::Room& room, Members members, std::function<void()> onHide);

    /// Opens the rating of the player's own room.
    static void Open(WindowsManager& windows, const ContestRoomManager& contest);

private:
    void Construct(std::shared_ptr<Core::Managers::ContestInfo> contestInfo, std::shared_ptr<LoginManager> login);
    INJECT(Construct);

    std::shared_ptr<Core::Managers::ContestInfo> _contestInfo;
    std::shared_ptr<LoginManager> _login;
};

/// Explains contests to a player who is in none.
class RatingInfoWindow : public Window {
public:
    Ref<ui::Button> _exit, _openWiki;
    std::string _ratingWikiUrl;

private:
    void OnCreate() override;
};
