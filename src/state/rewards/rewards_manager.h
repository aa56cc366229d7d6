#pragma once

#include "foundation/reactive/updatable_collection.h"
#include "server/records/resource.h"
#include "state/manager_base.h"
#include "state/rewards/lootbox_reward.h"

/// The prizes, compensations and gifts that wait on the server to be collected.
class RewardsManager : public ManagerBase {
public:
    enum class RewardType { Competitions = 1, Wipe = 2, Gift = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(RewardType, Competitions, Wipe, Gift)

    struct Reward {
        /// Every type of reward carries its data in this shape.
        struct CompetitionsReward {
            int roomId = 0;
            int contestType = 0;
            int place = 0;
            ResourceAmounts reward;

            std::vector<Common::Windows::Lootbox::Reward> Convert() const { return Convert(reward); }
            /// Leaves out the resources that a lootbox has no picture for.
            static std::vector<Common::Windows::Lootbox::Reward> Convert(const ResourceAmounts& amounts);
            JSON_FIELDS(CompetitionsReward, roomId, contestType, place, reward)
        };

        int rewardId = 0;
        RewardType rewardType{};
        CompetitionsReward data;

        bool operator==(const Reward& other) const { return rewardId == other.rewardId; }
        size_t Hash() const { return rewardId; }
        JSON_FIELDS(Reward, rewardId, rewardType, data)
    };

    struct CollectRequest {
        int rewardId = 0;
        JSON_FIELDS(CollectRequest, rewardId)
    };

    RewardsManager(std::shared_ptr<ITypedExchanger> exchanger, std::shared_ptr<ITypedRequester> requester);

    const IUpdatableCollection<Reward>& Rewards() const { return _rewards; }

    /// No list when the read failed.
    Task<std::optional<std::vector<Reward>>> Update();
    /// After a failure the list is read again, so Rewards tells what came of it.
    Task<> Collect(int rewardId);
    /// Why the server would not pay this reward, when it still waited after its collection failed in this run. The
    /// lobby offers it again only at the next start.
    const Error* Refusal(int rewardId) const;
    /// For the debug menu.
    Task<> AddWipeReward();

private:
    void OnContestRewardCreated(const Reward& reward);

    UpdatableCollection<Reward> _rewards;
    std::map<int, Error> _refused;
};
