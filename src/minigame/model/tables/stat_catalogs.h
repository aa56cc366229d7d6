#pragma once

#include "minigame/model/tables/cashed_table.h"

namespace Emberfold {

namespace Constants {
/// Health and damage are counted in thousandths of a unit.
constexpr int UnitHealth = 1000;
} // namespace Constants

/// A row is a level.
struct DiggerStatCatalog {
    TablePtr _table;

    /// Thousandths a millisecond, before the player's multiplier.
    BigInteger GetDamage(int level) const { return _table->GetBigInteger(level, 0); }
};

/// A row is a level, and each unit in it one second of life under the least damage.
struct DestructableStatCatalog {
    TablePtr _maxHealthPerLevel;

    /// In thousandths.
    BigInteger GetHealth(int level) const {
        return _maxHealthPerLevel->GetBigInteger(level, 0) * Constants::UnitHealth;
    }
};

} // namespace Emberfold
