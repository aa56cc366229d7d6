#pragma once

#include "server/records/building_upgrade.h"
#include "server/records/resource.h"

namespace Core::Network::Data {

struct ServerConstants {
    struct BreedingPrice {
        int numberChildren = 0;
        ResourceAmounts price;
        JSON_FIELDS(BreedingPrice, numberChildren, price)
    };

    struct BreedingPricesOneParent : std::vector<BreedingPrice> {
        /// The price of the entry that comes nearest. Throws when there is none.
        const ResourceAmounts& GetPrice(int childrensCount) const;
    };

    struct SkipCraftTimer {
        /// Seconds.
        int time = 0;
        ResourceAmounts price;
        JSON_FIELDS(SkipCraftTimer, time, price)

        ResourceAmount Get(const std::string& resource) const;
    };

    struct SkipCraftTimers : std::vector<SkipCraftTimer> {
        /// What skipping this long a wait costs: along the line between two steps, which goes on past the last.
        ResourceAmounts GetPrice(int64_t ms) const;
    };

    ResourceAmounts nftCraftBuildingPrice;
    BreedingPricesOneParent breedingPricesOneParent;
    SkipCraftTimers skipCraftTimers;
    int defaultEnergyPerHour = 0;
    int secsPerOneEnergy = 0;
    int64_t cellClearingSkipTime = 0;
    float lvlUpExtraCraftSpeed = 0;
    float lvlUpExtraCraftCount = 0;
    std::vector<ResourceAmounts> contestTicketPrices;
    int exposedAdLimit = 0;
    JSON_FIELDS(ServerConstants, nftCraftBuildingPrice, breedingPricesOneParent, skipCraftTimers, defaultEnergyPerHour,
                secsPerOneEnergy, cellClearingSkipTime, lvlUpExtraCraftSpeed, lvlUpExtraCraftCount, contestTicketPrices,
                exposedAdLimit)

    int64_t CellClearingSkipTimeMs() const;
    const std::vector<ResourceAmounts>& ContestTicketPrices() const { return contestTicketPrices; }
    int ExposedAdLimit() const { return exposedAdLimit; }
    /// Energy per second.
    float GetEnergyIncomeSpeed() const;
    /// What one level-up choice adds, as a fraction.
    float GetBonus(BonusType type) const;
    int GetBonusPercent(BonusType type) const;
};

} // namespace Core::Network::Data

using Core::Network::Data::ServerConstants;
