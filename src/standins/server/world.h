#pragma once

#include "server/records/catalog_building.h"
#include "server/records/region_info.h"
#include "server/records/server_constants.h"
#include "server/records/workers_data.h"
#include "state/catalogs/contest_data_list.h"
#include "state/quests/model/quests.h"

namespace standins {

constexpr int kTownhallScheme = 1;
constexpr int kContestParkingScheme = 701;
constexpr int64_t kSecondMs = 1000;

/// A cleared cell, counted from the middle of its chunk, and what stands on it.
struct Plot {
    int x = 0;
    int y = 0;
    int schemeId = 0;
    int level = 1;
    int rot = 0;
    JSON_FIELDS(Plot, x, y, schemeId, level, rot)
};

struct Neighbour {
    std::string nickname;
    int avatar = 0;
    engine::Vec2i chunk;
    std::vector<Plot> town;
    JSON_FIELDS(Neighbour, nickname, avatar, chunk, town)
};

struct Settlement {
    RegionInfo region;
    std::vector<Plot> newTown;
    std::vector<Neighbour> neighbours;
    JSON_FIELDS(Settlement, region, newTown, neighbours)
};

/// How the one-of-a-kind buildings of the market are made up.
struct NftRules {
    int schemeId = 0;
    int recipes = 0;
    int mostBonusPercent = 0;
    /// How many looks the client has of each.
    int platforms = 0;
    int innerBuildings = 0;
    JSON_FIELDS(NftRules, schemeId, recipes, mostBonusPercent, platforms, innerBuildings)
};

/// The numbers that only the server needs.
struct Rules {
    ResourceAmounts startingStock;
    int avatars = 0;
    int energyRestores = 0;
    int energyRestoreSeconds = 0;
    /// The gold that an order is worth at the first townhall level, and the share of it that each later level adds.
    float leastOrderValue = 0;
    float mostOrderValue = 0;
    float orderGrowthPerLevel = 0;
    ResourceAmounts returnGift;
    int returnGiftSeconds = 0;
    ResourceAmounts wipeCompensation;
    ResourceAmounts dragonsPrize;
    int dragonsPrizeSeconds = 0;
    NftRules nft;
    JSON_FIELDS(Rules, startingStock, avatars, energyRestores, energyRestoreSeconds, leastOrderValue, mostOrderValue,
                orderGrowthPerLevel, returnGift, returnGiftSeconds, wipeCompensation, dragonsPrize, dragonsPrizeSeconds,
                nft)
};

struct Market {
    struct Store {
        std::string name;
        /// 0 for a store that never renews.
        int renewSeconds = 0;
        JSON_FIELDS(Store, name, renewSeconds)
    };

    struct Good {
        /// With a price in cents, also the product's id in the platform's store.
        std::string name;
        std::string store;
        int maxPurchases = 0;
        /// Gold or gems; a good without either is a building.
        ResourceAmounts gives;
        ResourceAmounts price;
        int cents = 0;
        JSON_FIELDS(Good, name, store, maxPurchases, gives, price, cents)
    };

    /// Made to each player once.
    struct Offer {
        int offerTypeId = 0;
        /// Without a price in gems, also the product's id in the platform's store.
        std::string name;
        int mainView = 0;
        int avatarFrame = 0;
        int townhallLevel = 0;
        /// 0 for an offer that stays.
        int seconds = 0;
        ResourceAmounts gives;
        int buildings = 0;
        float diamond = 0;
        JSON_FIELDS(Offer, offerTypeId, name, mainView, avatarFrame, townhallLevel, seconds, gives, buildings, diamond)
    };

    std::vector<Store> stores;
    std::vector<Good> goods;
    std::vector<Offer> offers;
    JSON_FIELDS(Market, stores, goods, offers)
};

struct Contest {
    /// Ships at a steady pace.
    struct Rival {
        std::string nickname;
        int avatar = 0;
        int secondsPerOrder = 0;
        int pointsPerOrder = 0;
        JSON_FIELDS(Rival, nickname, avatar, secondsPerOrder, pointsPerOrder)
    };

    /// Tickets are on sale for the first part of every cycle.
    int cycleSeconds = 0;
    int openSeconds = 0;
    float pointsPerGold = 0;
    ContestDataList::Data data;
    std::vector<Rival> rivals;
    JSON_FIELDS(Contest, cycleSeconds, openSeconds, pointsPerGold, data, rivals)
};

/// The content that the server plays by: assets/world/ and the quest configuration.
struct World {
    /// Throws FileError, naming the file and the entry, for anything that dangles or that the client could not show.
    static World Load();
    void Check() const;

    /// These refuse the request when there is none.
    const Resource& ResourceOf(int id) const;
    const Resource& ResourceOf(std::string_view textId) const;
    const CatalogBuilding& Scheme(int id) const;

    std::vector<Resource> resources;
    std::vector<CatalogBuilding> schemes;
    ServerConstants constants;
    MultiPriceList multiPrices;
    WorkersData workers;
    Core::Quests::Quests quests;
    Settlement settlement;
    Rules rules;
    Market market;
    Contest contest;
};

} // namespace standins
