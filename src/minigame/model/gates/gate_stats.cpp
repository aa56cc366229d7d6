/*
 * Turns the gates broken in this castle into player bonuses, deriving their number from a saved
 * starting count less those still standing.
 */
#include "minigame/model/gates/gate_stats.h"

#include "minigame/model/common/extentions.h"
#include "minigame/model/gates/gate.h"

namespace Emberfold {

int GateStats::OpenedGatesCount() const {
    return std::max(_totalGates - Gate::Total(), 0);
}

void GateStats::ModificatePlayerStats(PlayerStats::Data& stats) const {
    const int opened = OpenedGatesCount();
    // Income compounds while the rest adds up: three opened gates give income times 8, egg price
    // down 30, delay bonus up 180000 ms and limit up 3.
    stats.AllMinesIncomeCounter *= BigIntegerExtentions::Power(AllMinesIncomeCounter, opened);
    stats.EggPricePercent -= EggPricePercent * opened;
    stats.AutoSpawnDelayBonusMs += BigInteger(AutoSpawnDelayBonus) * 1000 * opened;
    stats.DragonLimit += LimitBonus * opened;
}

void GateStats::OnEnable() {
    // Before the time away is replayed, so that it is paid with the bonuses.
    _level->Filled.Add(this, &GateStats::TakeStartCount);
    if (_level->Inited()) TakeStartCount();
}

void GateStats::TakeStartCount() {
    constexpr int kMostGates = 1000;
    if (_level->LevelName().empty()) return;
    auto counts = _startGatesCount.Value();
    // An existing entry wins, so reloading with fewer gates standing keeps the first count.
    if (counts.try_emplace(_level->LevelName(), Gate::Total()).second) _startGatesCount.SetValue(counts);
    _totalGates = std::clamp(counts.at(_level->LevelName()), 0, kMostGates);
    PlayerStats::Instance()->Recalculate();
}

} // namespace Emberfold
