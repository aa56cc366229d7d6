/*
 * Fills one window for a gate in either of its states, closed or broken. Both overloads of `Init`
 * pass through `Show`, which sets the texts and picks one of three roots; only the broken gate
 * gives the button a listener.
 */
#include "minigame/ui/chests/gate_window.h"

#include "minigame/model/gates/gate.h"
#include "minigame/model/gates/gate_opened.h"
#include "minigame/model/gates/gate_stats.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/mines/mine_container.h"

namespace Emberfold {

void GateWindow::Init(Gate& gate) {
    Show(gate.LootboxType(), false, gate.Node().Position());
}

void GateWindow::Init(GateOpened& gate) {
    Show(gate.LootboxType(), true, gate.Node().Position());
    _activate->SetListener(&gate, [this, &gate] {
        Close();
        gate.Open();
    });
}

void GateWindow::Show(LootboxType lootbox, bool ready, Vec3 position) {
    _lootboxUI->Init(lootbox);
    _oderdsPorfit->SetText(Format("x{0}", GateStats::AllMinesIncomeCounter));
    _dragonsDiscount->SetText(Format("-{0}%", GateStats::EggPricePercent));
    _dragonsSpawnTime->SetText(Format("-{0}s", GateStats::AutoSpawnDelayBonus));
    _dragonsLimit->SetText(Format("+{0}", GateStats::LimitBonus));

    // One inactive mine or one remaining container before the gate is enough to block it.
    const bool blocked = !Mine::IsAllActiveBefore(position) || MineContainer::ExistBefore(position);
    // Exactly one root is active after these lines: a gate that is not ready shows its own notice
    // whether or not the way is blocked.
    _readyRoot->SetActive(ready && !blocked);
    _readyButHaveUnactiveCastlesRoot->SetActive(ready && blocked);
    _dontReadyRoot->SetActive(!ready);
}

} // namespace Emberfold
