#pragma once

#include "minigame/model/cards/player_stats.h"
#include "minigame/model/save/level.h"

namespace Emberfold {

/// Counts the gates opened in this castle, each of which improves the player's stats until the castle is left.
class GateStats final : public Component {
public:
    // What one gate gives.
    static constexpr int AllMinesIncomeCounter = 2;
    static constexpr int AutoSpawnDelayBonus = 60;
    static constexpr int EggPricePercent = 10;
    static constexpr int LimitBonus = 1;

    Ref<SaveLoadData::Level> _level;

    /// A gate counts as soon as it is broken.
    int OpenedGatesCount() const;
    void ModificatePlayerStats(PlayerStats::Data& stats) const;

private:
    void OnEnable() override;
    void OnDisable() override { _level->Filled.Remove(this); }
    void TakeStartCount();

    /// By level name: the closed gates that stood when it was first loaded.
    OverridePrefs<OrderedMap<std::string, int>> _startGatesCount{"GateCounter_startGatesCount"};
    int _totalGates = 0;
};

} // namespace Emberfold
