/*
 * Listens for newly created rewards and presents each according to its type. Contest rewards are
 * passed to the callback with their room and members, while the others open a window and are
 * collected afterwards.
 */
#include "region_view/rewards/rewards_observer.h"

#include "windows/framework/windows_manager.h"
#include "windows/rewards/reward_window.h"

void RewardsObserver::Construct(std::shared_ptr<RewardsManager> rewards,
                                std::shared_ptr<ContestRoomManager> contestRoom,
                                std::shared_ptr<WindowsManager> windows) {
    // Drops any earlier subscription, so constructing twice does not handle a reward twice.
    _sub.Dispose();
    _sub = rewards->Rewards().UnitCreated().Subscribe(this, &RewardsObserver::OnRewardCreated);
    _rewards = std::move(rewards);
    _contestRoom = std::move(contestRoom);
    _windows = std::move(windows);
}

void RewardsObserver::OnDestroy() {
    _tokenSource.Cancel();
    _sub.Dispose();
}

Task<> RewardsObserver::OnRewardCreated(UnitPtr<RewardsManager::Reward> unit) {
    using Type = RewardsManager::RewardType;
    // A copy, so that the id and data used after the waits are those the reward arrived with.
    const RewardsManager::Reward reward = unit->Current();
    switch (reward.rewardType) {
        case Type::Competitions: {
            const auto [room, members] = co_await _contestRoom->GetRoom(reward.data.roomId);
            // The observer may have been cancelled while the room was loading.
            if (_onRewarded && !_tokenSource.IsCancelled()) _onRewarded(unit->Current(), room, members);
            co_return;
        }
        case Type::Wipe:
            co_await _windows->Spawn<WipeRewardWindow>()->Init(reward.data.reward, _tokenSource.Token());
            break;
        case Type::Gift:
            co_await _windows->Spawn<GiftRewardWindow>()->Init(reward.data.reward, _tokenSource.Token());
            break;
        default: co_return;
    }
    // Reached only after the window's task has finished; contest rewards and other types have
    // returned by now.
    co_await _rewards->Collect(reward.rewardId);
}
