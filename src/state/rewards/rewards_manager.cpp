/*
 * Keeps the list of waiting rewards in step with the server through full reads, pushes of new
 * rewards and collection. Collect also fills _refused, which Refusal reads.
 */
#include "state/rewards/rewards_manager.h"

namespace Lootbox = Common::Windows::Lootbox;

// Gold 50 beside a resource missing from the table gives the single reward {0, 50}.
std::vector<Lootbox::Reward> RewardsManager::Reward::CompetitionsReward::Convert(const ResourceAmounts& amounts) {
    static const std::map<std::string_view, int> kRewardIds = {{"gold", 0}, {"neut", 1}, {"diamond", 3}};
    std::vector<Lootbox::Reward> rewards;
    for (const auto& [resource, count] : amounts) {
        if (const auto id = kRewardIds.find(resource); id != kRewardIds.end()) rewards.push_back({id->second, count});
    }
    return rewards;
}

RewardsManager::RewardsManager(std::shared_ptr<ITypedExchanger> exchanger, std::shared_ptr<ITypedRequester> requester)
    : ManagerBase(std::move(exchanger), std::move(requester)) {
    AddSub(
        Exchanger().AddListener<Reward>("noticeContestRewardCreated", this, &RewardsManager::OnContestRewardCreated));
}

Task<std::optional<std::vector<RewardsManager::Reward>>> RewardsManager::Update() {
    const auto reply = co_await Send<std::vector<Reward>>(Action::Repeatable("getRewards"));
    if (!reply.Success) co_return std::nullopt;
    _rewards.UpdateAndDestroyUnused(reply.Result);
    co_return reply.Result;
}

// Once a collection fails, the list decides: a reward that is gone after the new read leaves no
// refusal, while one still listed does. If that read fails too, the old list stands and the
// refusal is recorded.
Task<> RewardsManager::Collect(int rewardId) {
    const auto reply = co_await Send(Action::Once("collectReward"), CollectRequest{rewardId});
    if (reply.Success) {
        // The id alone is enough here, because rewards compare by rewardId only.
        _rewards.DestroyUnit(Reward{rewardId});
        _refused.erase(rewardId);
        co_return;
    }
    co_await Update();
    if (_rewards.Find([rewardId](const Reward& reward) { return reward.rewardId == rewardId; })) {
        // An empty Error stands in when the reply has none, so Refusal still returns a non-null
        // pointer.
        _refused.insert_or_assign(rewardId, reply.Error.value_or(Error{}));
    }
}

const Error* RewardsManager::Refusal(int rewardId) const {
    const auto found = _refused.find(rewardId);
    return found == _refused.end() ? nullptr : &found->second;
}

Task<> RewardsManager::AddWipeReward() {
    co_await Send(Action::Once("_cheatCreateWipeCompensation"));
    co_await Update();
}

void RewardsManager::OnContestRewardCreated(const Reward& reward) {
    _rewards.UpdateUnit(reward);
}
