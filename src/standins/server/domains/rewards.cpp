/*
 * Holds what a player is owed and pays it out on request. AddReward puts rewards into the player's
 * list, where they wait until a collect request removes them and credits their contents. The
 * dragons prize skips that list: finished levels are counted, and a claim turns the count into one
 * payment once the waiting time is over.
 */
#include "standins/server/domains/domains.h"
#include "state/dragons/dragons_save_manager.h"

namespace standins {
namespace {

using Reward = RewardsManager::Reward;
using RewardType = RewardsManager::RewardType;

std::vector<Reward> GetRewards(Call& call) {
    return call.Me().rewards;
}

void CollectReward(Call& call, const RewardsManager::CollectRequest& request) {
    // A copy, since the erase below destroys the element that was found while its contents are
    // still to be granted.
    const Reward reward = Found(FindBy(call.Me().rewards, &Reward::rewardId, request.rewardId));
    std::erase(call.EditMe().rewards, reward);
    // A contest's prize that waited would bring the player back to its scene at every visit of the lobby.
    GrantWhole(call.realm, call.Me(), reward.data.reward);
}

void CheatCreateWipe(Call& call) {
    AddReward(call.realm, call.Me(), RewardType::Wipe, {.reward = call.realm.world.rules.wipeCompensation});
}

DragonsSaveManager::Response GetDragonsData(Call& call) {
    const int userId = call.Me().userId;
    const auto stored = call.realm.database.Run("SELECT json FROM dragons_saves WHERE user = ?", {userId});
    if (stored.empty()) return {userId};
    return {userId, FromJson<DragonsSaveManager::Save>(Json::Parse(std::get<std::string>(stored[0][0])))};
}

void SetDragonsData(Call& call, const DragonsSaveManager::Request& request) {
    // The save names its own user, and one made for another account must not be stored as this
    // player's.
    Require(request.data.UserId() == call.Me().userId, ERR_NOT_ALLOWED);
    call.realm.database.Run("REPLACE INTO dragons_saves VALUES (?, ?)",
                            {call.Me().userId, ToJson(request.data).Dump()});
}

DragonsSaveManager::RewardStatus GetDragonsClaimStatus(Call& call) {
    const DragonsPrize& prize = call.Me().dragons;
    // Ready when a claim would pay: its time has come and a castle waits for its prize.
    return {prize.claimed, prize.nextClaim, prize.nextClaim <= call.realm.Now() && prize.unclaimedLevels > 0,
            call.Me().userId};
}

void CountDragonsLevel(Call& call) {
    ++call.EditMe().dragons.unclaimedLevels;
    Progress(call.realm, call.Me(), RequirementType::FinishDragonsLevels);
}

void ClaimDragonsPrize(Call& call) {
    Realm& realm = call.realm;
    Require(GetDragonsClaimStatus(call).IsReady, ERR_NOT_READY);
    // One claim uses up the whole count, so three waiting levels pay the same single prize as one.
    // The next wait runs from this claim, not from the moment the prize became ready.
    call.EditMe().dragons = {0, realm.Now(), realm.Now() + realm.world.rules.dragonsPrizeSeconds * kSecondMs};
    GrantWhole(realm, call.Me(), realm.world.rules.dragonsPrize);
}

} // namespace

// The returned reference points into the player's vector, so adding or erasing a reward can
// invalidate it.
const Reward& AddReward(Realm& realm, const Player& player, RewardType type, Reward::CompetitionsReward data) {
    return realm.players.Edit(player).rewards.emplace_back(Reward{realm.NewId(), type, std::move(data)});
}

void GiveReturnGift(Realm& realm, const Player& player) {
    const Rules& rules = realm.world.rules;
    if (realm.Now() - player.lastGift < rules.returnGiftSeconds * kSecondMs) return;
    // A gift still uncollected blocks another and leaves lastGift as it was, so the first call
    // after it is collected can give the next one at once.
    if (FindBy(player.rewards, &Reward::rewardType, RewardType::Gift)) return;
    realm.players.Edit(player).lastGift = realm.Now();
    AddReward(realm, player, RewardType::Gift, {.reward = rules.returnGift});
}

void AddRewardRoutes(Routes& routes) {
    routes.Add("getRewards", Access::Read, GetRewards);
    routes.Add("collectReward", Access::Action, CollectReward);
    routes.Add("_cheatCreateWipeCompensation", Access::Cheat, CheatCreateWipe);
    routes.Add("getDragonsData", Access::Read, GetDragonsData);
    routes.Add("getDragonsClaimStatus", Access::Read, GetDragonsClaimStatus);
    routes.Add("setDragonsData", Access::Action, SetDragonsData);
    routes.Add("incDragonsLevelsCounter", Access::Action, CountDragonsLevel);
    routes.Add("claimDragonsPrize", Access::Action, ClaimDragonsPrize);
}

} // namespace standins
