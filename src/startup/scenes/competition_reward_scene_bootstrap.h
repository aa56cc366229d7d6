#pragma once

#include "engine/render/camera.h"
#include "game_ui/steps/monologue_step.h"
#include "services/analytics/game_analytics.h"
#include "startup/scenes/scene_bootstrap.h"
#include "state/contests/competitions_args.h"
#include "windows/lootbox/lootbox_window.h"

/// Hands over a finished contest's prize: the host's show, the final rating and the chest. The prize is collected
/// only at the very end, so leaving early keeps it waiting.
class CompetitionRewardSceneBootstrap final : public SceneBootstrap, public ISceneLoadedHandler<CompetitionsArgs> {
public:
    Ref<SceneObject> _diRoot;
    Ref<StepMachine> _steps, _rewardSteps, _lastSteps;
    Ref<CompetitionsPlaceMonologueStep> _step;
    Ref<engine::Camera> _camera;
    Ref<Chest> _chest;

    void OnSceneLoaded(CompetitionsArgs args) override;
    /// Anything but a restart is ignored.
    void Load(SceneType scene) override;

private:
    void Construct(std::shared_ptr<RewardsManager> rewards, std::shared_ptr<GameAnalytics> gameAnalytics);
    INJECT(Construct);

    Task<> Run(CompetitionsArgs args);
    Task<> Play(Ref<StepMachine> steps);
    Task<> Collect(int rewardId);
    /// Names why the prize was not paid, and waits for the player to close the message. The prize stays for the
    /// next start.
    Task<> Tell(Error refusal);

    std::shared_ptr<RewardsManager> _rewards;
    std::shared_ptr<GameAnalytics> _analytics;
};
