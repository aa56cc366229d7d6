#include "startup/scenes/competition_reward_scene_bootstrap.h"

#include "game_ui/contests/rating_world_window.h"
#include "game_ui/sign_in/login_window.h"
#include "region_view/camera/camera_facade.h"
#include "services/analytics/events.h"
#include "windows/framework/dialogs/ok_window.h"
#include "windows/framework/windows_manager.h"

void CompetitionRewardSceneBootstrap::Construct(std::shared_ptr<RewardsManager> rewards,
                                                std::shared_ptr<GameAnalytics> gameAnalytics) {
    _rewards = std::move(rewards);
    _analytics = std::move(gameAnalytics);
}

void CompetitionRewardSceneBootstrap::OnSceneLoaded(CompetitionsArgs args) {
    args.Container->Inject(*_diRoot);
    Enter(args.Container, {DI::AsSource<ICamera>(std::make_shared<CameraDecorator>(_camera))});
    Run(std::move(args)).Detach();
}

void CompetitionRewardSceneBootstrap::Load(SceneType scene) {
    if (scene == SceneType::Init) Restart();
}

Task<> CompetitionRewardSceneBootstrap::Run(CompetitionsArgs args) {
    const LootboxRewards prizes = args.Reward.data.Convert();
    _step->Init(prizes, args.Reward.data.place);

    co_await Play(_steps);
    _windows->Spawn<RatingWorldWindow>()->Init(args.Room, args.Members);
    co_await Play(_rewardSteps);
    _windows->Destroy<RatingWorldWindow>();
    co_await Play(_lastSteps);

    const auto onOpened = [this, rewardId = args.Reward.rewardId] { Collect(rewardId).Detach(); };
    _windows->Spawn<LootboxWindow>()->Init(prizes, _camera->Node(), _chest, engine::Weakly(this, onOpened));
}

Task<> CompetitionRewardSceneBootstrap::Play(Ref<StepMachine> steps) {
    co_await steps->Enter(Token());
    StopIfLeft();
}

Task<> CompetitionRewardSceneBootstrap::Collect(int rewardId) {
    StopIfLeft();
    co_await _rewards->Collect(rewardId);
    StopIfLeft();

    const auto isThisOne = [rewardId](const RewardsManager::Reward& reward) { return reward.rewardId == rewardId; };
    if (!_rewards->Rewards().Find(isThisOne)) _analytics->Send(CompetitionsRewardCollected());
    _windows->Destroy<LootboxWindow>();
    if (const Error* refusal = _rewards->Refusal(rewardId)) co_await Tell(*refusal);
    co_await SceneLoader::LoadSceneAsync(LobbyArgs{_container});
}

Task<> CompetitionRewardSceneBootstrap::Tell(Error refusal) {
    const Ref<OkWindow> window = _windows->Spawn<OkWindow>();
    window->SetTextByKey(LoginWindow::FormatErrorCode(refusal.code));
    co_await engine::Until([window] { return !window; }, Token());
}
