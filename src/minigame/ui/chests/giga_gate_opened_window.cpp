/*
 * Offers the move to the next castle and, on the player's tap, starts the opening of the final
 * gate. The window hands over to the claim window when the gate calls back.
 */
#include "minigame/ui/chests/giga_gate_opened_window.h"

#include "minigame/model/game.h"
#include "minigame/model/gates/giga_gate.h"
#include "minigame/model/gates/giga_gate_opened.h"
#include "minigame/ui/chests/giga_gate_opened_claim_window.h"
#include "minigame/ui/chests/lootbox_ui_unit.h"

namespace Emberfold {

void GigaGateOpenedWindow::Init(GigaGate& gate) {
    Show(gate.LootboxType(), false);
}

void GigaGateOpenedWindow::Init(GigaGateOpened& gate) {
    Show(gate.LootboxType(), gate.CanMoveOnNextLevel());
    _open->SetListener(&gate, [this, &gate] { Open(gate); });
}

void GigaGateOpenedWindow::Show(LootboxType lootbox, bool canOpen) {
    // The number is that of the castle ahead: at castle 3 the question names castle 4.
    _caslteNumber->SetText(Format("Head to castle {0}?", Game::CurrentLevelHumanIndex() + 1));
    ShowChest(lootbox, *_lootboxName, *_lootboxGfx);
    _readyRoot->SetActive(canOpen);
    _dontReadyRoot->SetActive(!canOpen);
}

void GigaGateOpenedWindow::Open(GigaGateOpened& gate) {
    // A tap during a running opening is dropped, so the gate is not opened twice.
    if (gate.ActiveOpening()) return;
    // The gate calls back, whether or not this window is still there by then.
    gate.Open([&gate] {
        OpenWindow<GigaGateOpenedClaimWindow>(gate);
        // The callback captures the gate alone and finds this window by its type, so it needs no
        // `this`.
        DestroyIfOpen<GigaGateOpenedWindow>();
    });
    _tapCondition.Renew();
}

} // namespace Emberfold
