#pragma once

#include <map>
#include <set>

#include "server/records/building.h"
#include "server/records/order.h"
#include "server/records/person.h"
#include "server/records/wallet.h"
#include "state/quests/quests_manager.h"
#include "state/rewards/rewards_manager.h"

namespace standins {

/// One place for a truck at a parking.
struct OrderQueue {
    int queueId = 0;
    int buildingId = 0;
    bool contest = false;
    int64_t penalty = 0;
    std::optional<Order> order;
    JSON_FIELDS(OrderQueue, queueId, buildingId, contest, penalty, order)
};

/// A market good as one player sees it until its store renews.
struct Shelf {
    int64_t renews = 0;
    int bought = 0;
    std::optional<Building> building;
    JSON_FIELDS(Shelf, renews, bought, building)
};

struct OpenOffer {
    int offerId = 0;
    int offerTypeId = 0;
    int64_t created = 0;
    /// 0 for an offer that stays.
    int64_t expires = 0;
    std::vector<Building> buildings;
    JSON_FIELDS(OpenOffer, offerId, offerTypeId, created, expires, buildings)
};

struct QuestLog {
    std::vector<QuestsManager::Quest> active;
    std::set<int> finished;
    /// For each kind that repeats, when its next batch is due.
    std::map<QuestTemplateType, int64_t> nextBatch;
    JSON_FIELDS(QuestLog, active, finished, nextBatch)
};

struct DragonsPrize {
    int unclaimedLevels = 0;
    int64_t claimed = 0;
    int64_t nextClaim = 0;
    JSON_FIELDS(DragonsPrize, unclaimedLevels, claimed, nextClaim)
};

/// Everything about an account but its credentials, its land and its buildings. Times are Unix milliseconds.
struct Player {
    int userId = 0;
    std::string nickname;
    std::string email;
    Core::Managers::Person person;
    Wallet wallet;
    std::map<int, float> warehouse;
    /// Both 0 until the player has settled.
    int regionId = 0;
    int chunkId = 0;
    int64_t energyRestoreTime = 0;
    std::vector<OrderQueue> queues;
    QuestLog quests;
    std::map<std::string, Shelf> shelves;
    std::vector<OpenOffer> offers;
    std::set<int> offeredTypes;
    std::vector<RewardsManager::Reward> rewards;
    int64_t lastGift = 0;
    int roomId = 0;
    DragonsPrize dragons;
    JSON_FIELDS(Player, userId, nickname, email, person, wallet, warehouse, regionId, chunkId, energyRestoreTime,
                queues, quests, shelves, offers, offeredTypes, rewards, lastGift, roomId, dragons)
};

} // namespace standins
