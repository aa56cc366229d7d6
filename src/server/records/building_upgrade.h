#pragma once

#include "engine/core/enum_names.h"

namespace Core::Network::Data {

enum class BonusType { Speed = 0, Volume = 1 };
BOOST_DESCRIBE_ENUM(BonusType, Speed, Volume)

enum class BonusUpgradeIndex { First = 1, Second = 2 };
BOOST_DESCRIBE_ENUM(BonusUpgradeIndex, First, Second)

/// One of the improvements that a building's next level offers.
struct BuildingUpgrade {
    /// Choice codes 1 to 6 raise a recipe's volume, and 7 to 12 its speed.
    static constexpr int kMaxRecipes = 6;

    BonusType Type = BonusType::Speed;
    BonusUpgradeIndex Index = BonusUpgradeIndex::First;
    int ReceipeIndex = 0;
    int ResourceId = 0;

    bool operator==(const BuildingUpgrade&) const = default;
};

} // namespace Core::Network::Data

using Core::Network::Data::BonusType, Core::Network::Data::BonusUpgradeIndex, Core::Network::Data::BuildingUpgrade;
