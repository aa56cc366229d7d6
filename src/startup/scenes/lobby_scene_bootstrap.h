#pragma once

#include "services/analytics/game_analytics.h"
#include "startup/scenes/scene_bootstrap.h"
#include "state/account/login_manager.h"
#include "state/catalogs/catalogs.h"
#include "state/contests/contest_room_manager.h"
#include "state/region/region_catalog_manager.h"
#include "state/rewards/rewards_manager.h"

class PreviewGenerator;

/// Between signing in and the region: reads the catalogs, settles a new player and hands over waiting rewards.
class LobbySceneBootstrap final : public SceneBootstrap, public ISceneLoadedHandler<LobbyArgs> {
public:
    Ref<PreviewGenerator> _previewGenerator;

    void OnSceneLoaded(LobbyArgs args) override;
    /// A restart from here signs the player out, just as a log-out does.
    void Load(SceneType scene) override;

private:
    void Construct(std::shared_ptr<Catalogs> catalogs, std::shared_ptr<LoginManager> login,
                   std::shared_ptr<RegionCatalogManager> regionCatalog, std::shared_ptr<RewardsManager> rewards,
                   std::shared_ptr<ContestRoomManager> contestRoom, std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);

    Task<> Run();
    Task<> SetRegion();
    /// And then the gifts.
    Task<> CoollectWipeRewards();
    Task<> Collect(RewardsManager::RewardType type, const std::type_info* window);
    std::vector<RewardsManager::Reward> GetRewards(RewardsManager::RewardType type) const;
    Task<> LoadCompetitions(RewardsManager::Reward reward);
    Task<> LoadRegion(int regionId);

    std::shared_ptr<Catalogs> _catalogs;
    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<RegionCatalogManager> _regionCatalog;
    std::shared_ptr<RewardsManager> _rewards;
    std::shared_ptr<ContestRoomManager> _contestRoom;
    std::shared_ptr<GameAnalytics> _analytics;
};
