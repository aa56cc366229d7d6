#pragma once

#include "state/contests/contest_room_manager.h"
#include "state/rewards/rewards_manager.h"

class WindowsManager;

/// Presents the rewards that arrive while the player is in the region. Those that were waiting are the lobby's.
class RewardsObserver : public Component {
public:
    using OnRewarded = std::function<void(const RewardsManager::Reward&, const ContestRoomManager::Room&,
                                          const std::vector<ContestRoomManager::Member>&)>;

    void Construct(std::shared_ptr<RewardsManager> rewards, std::shared_ptr<ContestRoomManager> contestRoom,
                   std::shared_ptr<WindowsManager> windows);
    /// Contest rewards go to the callback, uncollected; before this call they are passed over.
    void Init(OnRewarded onRewarded) { _onRewarded = std::move(onRewarded); }

private:
    INJECT(Construct);

    void OnDestroy() override;
    Task<> OnRewardCreated(UnitPtr<RewardsManager::Reward> unit);

    std::shared_ptr<RewardsManager> _rewards;
    std::shared_ptr<ContestRoomManager> _contestRoom;
    std::shared_ptr<WindowsManager> _windows;
    OnRewarded _onRewarded;
    CancellationSource _tokenSource;
    Subscription _sub;
};
