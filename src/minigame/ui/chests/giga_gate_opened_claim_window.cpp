#include "minigame/ui/chests/giga_gate_opened_claim_window.h"

#include "minigame/model/cards/card_catalog.h"
#include "minigame/model/game.h"
#include "minigame/model/gates/giga_gate_opened.h"
#include "minigame/ui/audio/audio_player.h"
#include "minigame/ui/chests/lootbox_open_window.h"

namespace Emberfold {

void GigaGateOpenedClaimWindow::Init(GigaGateOpened& gate) {
    for (const auto& skip : _skips) _step.ListenTo(*skip);
    _process.Stop();
    _process = StartRoutine(Process(gate));
}

Routine GigaGateOpenedClaimWindow::Process(Ref<GigaGateOpened> gate) {
    _castleNumber->SetText(Format("Castle {0}", Game::CurrentLevelHumanIndex() + 1));
    _newCardsRoot->SetActive(true);
    co_await PresentCards();
    _newCardsRoot->SetActive(false);
    _migrationRoot->SetActive(false);

    // The chest and the claim of the castle are one: the castle is claimed once the chest's opening has been seen,
    // at the next start if the game stops before.
    LootboxOpenWindow::OpenFinal(gate->LootboxType());
    co_await Until([] { return !Contains<LootboxOpenWindow>(); });
    Close();
}

Routine GigaGateOpenedClaimWindow::PresentCards() {
    DestroyUnits(_spawnedUnits);
    for (const CardPtr& card : CardCatalog::Instance().GetUnlockedOnLevel(Game::CurrentLevelIndex() + 1)) {
        _spawnedUnits.emplace_back(_card.Instantiate())->Init(card, *_preShownPoint);
    }
    for (const auto& unit : _spawnedUnits) {
        unit->SetGoal(*_showPoint);
        _migrationRoot->SetActive(unit == _spawnedUnits.back());
        SoundPlayer::PlayOn(unit->Node());
        co_await _step.Next();
        unit->SetGoal(*_postShownPoint);
    }
    DestroyUnits(_spawnedUnits);
}

} // namespace Emberfold
