#pragma once

#include "standins/server/routes.h"

struct UserInfo;

// The server's rules, one source file for each domain. Here is what they offer one another.
namespace standins {

Routes AllRoutes();
/// Does what has come due for a player, whether through time or through their last action.
void Upkeep(Realm& realm, int userId);

// account.cpp
void AddAccountRoutes(Routes& routes);
Player& NewPlayer(Realm& realm);
UserInfo InfoOf(const Player& player);

// stock.cpp: the wallet and the warehouse. Each change is pushed, and counts for quests.
void AddStockRoutes(Routes& routes);
float Held(const Player& player, int resourceId);
/// Refuses unless the player has all of it.
void Pay(Realm& realm, const Player& player, const ResourceAmounts& price);
/// Refuses, which undoes the whole request and what it paid, when a holding would pass what floats count exactly.
void Grant(Realm& realm, const Player& player, const ResourceAmounts& amounts);
/// For what is owed without a payment and must not wait, like a prize or a completed quest's reward: it comes whole
/// even past that.
void GrantWhole(Realm& realm, const Player& player, const ResourceAmounts& amounts);
void CreditAd(Realm& realm, const Player& player, CurrencyType reward);
/// Charges for ending a wait early, with a watched video or with gems. Refuses when the wait is over.
void PayToSkip(Realm& realm, const Player& player, int64_t until, bool byAd);
inline const ResourceAmounts kOneVideo{{"hiddenAd", 1}};

// land.cpp: regions, chunks and cells.
void AddLandRoutes(Routes& routes);
void FoundFirstRegion(Realm& realm);
/// Takes the player's cells and buildings off the map.
void Unsettle(Realm& realm, const Player& player);
/// In the player's region; 0 beyond its edge.
int ChunkIdAt(const Realm& realm, const Player& player, Vec2i position);
Vec2i ChunkPosition(int chunkId);
const RawCell* CellAt(const Realm& realm, int chunkId, Vec2i relative);
/// Tells everyone who can see the chunk, but for the connection that acted.
void TellOnlookers(Realm& realm, int chunkId, std::string_view label, const Json& data);

// buildings.cpp
void AddBuildingRoutes(Routes& routes);
/// Not yet stored, and with no place. An NFT building gets recipes and looks of its own.
Building NewBuilding(Realm& realm, int ownerId, int schemeId, int level = 1);
/// Stores the building on the cell, with the order queues that it brings.
const Building& Erect(Realm& realm, Building building, const RawCell& cell, int rot);
void PutInPocket(Realm& realm, const Building& building, std::string source);
/// Refuses unless it is the player's and stands on the map.
const Building& OwnBuilding(const Realm& realm, const Player& player, int buildingId);
std::vector<const Building*> Town(const Realm& realm, const Player& player);
/// 0 without a town.
int TownhallLevel(const Realm& realm, const Player& player);

// craft.cpp
void AddCraftRoutes(Routes& routes);

// orders.cpp
void AddOrderRoutes(Routes& routes);
void FillQueues(Realm& realm, const Player& player);

// market.cpp: the price list and the offers.
void AddMarketRoutes(Routes& routes);
void RenewOffers(Realm& realm, const Player& player);

// quests.cpp
void AddQuestRoutes(Routes& routes);
void RenewQuests(Realm& realm, const Player& player);
/// Counts a deed. `subject` is the resource, scheme or quest kind that it concerned.
void Progress(Realm& realm, const Player& player, RequirementType deed, float amount = 1, int subject = 0);

// contests.cpp
void AddContestRoutes(Routes& routes);
void ScoreOrder(Realm& realm, const Player& player, const Order& order);
void FinishContest(Realm& realm, const Player& player);

// rewards.cpp: what waits to be collected, and the mini-game's save and prize.
void AddRewardRoutes(Routes& routes);
const RewardsManager::Reward& AddReward(Realm& realm, const Player& player, RewardsManager::RewardType type,
                                        RewardsManager::Reward::CompetitionsReward data);
void GiveReturnGift(Realm& realm, const Player& player);

} // namespace standins
