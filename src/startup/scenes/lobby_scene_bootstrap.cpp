#include "startup/scenes/lobby_scene_bootstrap.h"

#include "game_ui/lobby/lobby_window.h"
#include "game_ui/posters/posters_window.h"
#include "region_view/previews/preview_generator.h"
#include "services/analytics/events.h"
#include "state/contests/competitions_args.h"
#include "windows/framework/windows_manager.h"
#include "windows/rewards/reward_window.h"

using RewardType = RewardsManager::RewardType;

void LobbySceneBootstrap::Construct(std::shared_ptr<Catalogs> catalogs, std::shared_ptr<LoginManager> login,
                                    std::shared_ptr<RegionCatalogManager> regionCatalog,
                                    std::shared_ptr<RewardsManager> rewards,
                                    std::shared_ptr<ContestRoomManager> contestRoom,
                                    std::shared_ptr<GameAnalytics> analytics) {
    _catalogs = std::move(catalogs);
    _login = std::move(login);
    _regionCatalog = std::move(regionCatalog);
    _rewards = std::move(rewards);
    _contestRoom = std::move(contestRoom);
    _analytics = std::move(analytics);
}

void LobbySceneBootstrap::OnSceneLoaded(LobbyArgs args) {
    Enter(std::move(args.Container)).Register(_previewGenerator);
    Run().Detach();
}

void LobbySceneBootstrap::Load(SceneType scene) {
    if (scene != SceneType::Init && scene != SceneType::Login) Refuse(scene);
    LogOut().Detach();
}

Task<> LobbySceneBootstrap::Run() {
    _analytics->Send(LobbyStart());
    co_await _catalogs->UpdateAll(true);
    StopIfLeft();
    co_await SetRegion();
    StopIfLeft();
    co_await _rewards->Update();
    StopIfLeft();
    co_await CoollectWipeRewards();

    const auto contests = GetRewards(RewardType::Competitions);
    co_await (contests.empty() ? LoadRegion(_login->Login().Current().RegionId.value_or(0))
                               : LoadCompetitions(contests.front()));
}

Task<> LobbySceneBootstrap::SetRegion() {
    if (_login->Login().Exists() && _login->Login().Current().RegionId) co_return;
    co_await _regionCatalog->Update();
    StopIfLeft();
    const auto regions = _regionCatalog->Regions().Values();
    if (regions.empty()) throw InvalidOperationError("The server offers no region to settle in");
    co_await _regionCatalog->Settle(regions.front().regionId);
}

Task<> LobbySceneBootstrap::CoollectWipeRewards() {
    co_await Collect(RewardType::Wipe, &typeid(WipeRewardWindow));
    co_await Collect(RewardType::Gift, &typeid(GiftRewardWindow));
}

Task<> LobbySceneBootstrap::Collect(RewardType type, const std::type_info* window) {
    for (const RewardsManager::Reward& reward : GetRewards(type)) {
        co_await _windows->Spawn(*window).As<RewardWindow>()->Init(reward.data.reward, Token());
        StopIfLeft();
        co_await _rewards->Collect(reward.rewardId);
        StopIfLeft();
    }
}

std::vector<RewardsManager::Reward> LobbySceneBootstrap::GetRewards(RewardType type) const {
    auto rewards = _rewards->Rewards().Values();
    // One that the server would not pay was shown in this run already.
    std::erase_if(rewards, [&](const RewardsManager::Reward& reward) {
        return reward.rewardType != type || _rewards->Refusal(reward.rewardId);
    });
    return rewards;
}

Task<> LobbySceneBootstrap::LoadCompetitions(RewardsManager::Reward reward) {
    const auto [room, members] = co_await _contestRoom->GetRoom(reward.data.roomId);
    StopIfLeft();
    _windows->DestroyIfOpen<PostersWindow>();
    co_await SceneLoader::LoadSceneAsync(CompetitionsArgs{_container, reward, room, members});
}

Task<> LobbySceneBootstrap::LoadRegion(int regionId) {
    _windows->DestroyIfOpen<LobbyWindow>();
    return SceneLoader::LoadSceneAsync(RegionArgs{_container, regionId});
}
