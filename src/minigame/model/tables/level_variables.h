/*
 * Reads per-castle numbers from the level_variables table, one row for each castle; an index past
 * the last row gives the last row's values, since lookups are clamped.
 */
#pragma once

#include "minigame/model/common/singleton.h"
#include "minigame/model/tables/cashed_table.h"

namespace Emberfold {

/// What each castle multiplies, by its index.
class LevelVariables : public SingletonAsset<LevelVariables> {
public:
    // The order is that of the table's columns, as the values serve directly as column indices.
    enum Column { ScalesMultNormal, CardsMultNormal, IdleIncomeCounter };

    static LevelVariables Load() { return {{}, CashedTable::Load("level_variables")}; }

    TablePtr _table;

    float GetScalesMultNormal(int level) const { return _table->GetFloat(level, ScalesMultNormal); }
    float GetCardsMultNormal(int level) const { return _table->GetFloat(level, CardsMultNormal); }
    int GetIdleIncomeCounter(int level) const { return _table->GetInt(level, IdleIncomeCounter); }
};

} // namespace Emberfold
