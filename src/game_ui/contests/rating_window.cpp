/*
 * Lists a room's members from most to fewest points and gives each row its prizes. Open spawns the
 * window and passes the current room and members to Init, which needs the catalog and login that
 * Construct stores. Init starts the timer, sorts its own copy of the members and fills one pooled
 * row for each.
 */
#include "game_ui/contests/rating_window.h"

#include "engine/platform/device.h"
#include "state/rewards/rewards_manager.h"
#include "windows/framework/windows_manager.h"

void RatingWindow::Construct(std::shared_ptr<Core::Managers::ContestInfo> contestInfo,
                             std::shared_ptr<LoginManager> login) {
    _contestInfo = std::move(contestInfo);
    _login = std::move(login);
}

void RatingWindow::Open(WindowsManager& windows, const ContestRoomManager& contest) {
    const auto window = windows.Spawn<RatingWindow>();
    window->Init(contest.CurrentRoom().Current(), contest.Members().Current(),
                 engine::Weakly(window.Get(), &Window::Close));
}

void RatingWindow::Init(const ContestRoomManager::Room& room, Members members, std::function<void()> onHide) {
    _exit->SetListener(this, std::move(onHide));
    _timer->Init(room);

    const LoginData& player = _login->Login().Current();
    if (members.empty()) {
        members.push_back({.userId = player.UserId,
                           .nickname = player.Name,
                           .place = 1,
                           .person = {player.Person.avatars.id, player.Person.borders.id}});
    }
    // Ties end up in the reverse of the server's order.
    std::ranges::stable_sort(members, {}, &ContestRoomManager::Member::points);
    std::ranges::reverse(members);

    // Without a room there is no contest type to look up, so the list stays empty and no row earns
    // a prize.
    const auto prizes =
        room.Exists() ? _contestInfo->Catalog().Current().GetRewards(room.contestType) : std::vector<ResourceAmounts>();
    // The pool must have its rows before the loop reaches them by index.
    _units.SetLength(members.size());
    for (int row = 0; const auto& member : members) {
        const bool ranked = member.place >= 0 && member.place < std::ssize(prizes);
        const auto rewards = RewardsManager::Reward::CompetitionsReward::Convert(
            ranked ? prizes[static_cast<size_t>(member.place)] : ResourceAmounts());
        _units[row++]->Init(member, rewards, member.userId == player.UserId);
    }
}

void RatingInfoWindow::OnCreate() {
    CloseOn(_exit);
    // The address is read at the tap, not now, so it may be set after OnCreate.
    _openWiki->SetListener(this, [this] { engine::Device::OpenUrl(_ratingWikiUrl); });
}
