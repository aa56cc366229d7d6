/*
 * Credits a chest through `PendingLootboxes` and then plays its opening as a routine that moves on
 * with the player's taps. The entry is granted before anything is shown and is reported to `Seen`
 * only after its opening, which is what lets `ShowPending` bring back an interrupted one. One
 * window serves the whole queue: when a chest is done the routine takes the first that waits,
 * except after a chest that claims a castle, where it closes.
 */
#include "minigame/ui/chests/lootbox_open_window.h"

#include "minigame/model/cards/card_catalog.h"
#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/lootboxes/lootbox.h"
#include "minigame/model/lootboxes/lootbox_info.h"
#include "minigame/model/save/level.h"
#include "minigame/ui/audio/audio_player.h"

namespace Emberfold {

bool LootboxOpenWindow::Open(LootboxType type) {
    return Show(PendingLootboxes::Grant(Lootbox::GetDrop(type)->FactDrop()));
}

void LootboxOpenWindow::OpenFinal(LootboxType type) {
    // The level's name goes into the grant, and an entry that claims a level ends the loop in
    // `Process`.
    Show(PendingLootboxes::Grant(Lootbox::GetDrop(type)->FactDrop(), SaveLoadData::Level::Instance()->LevelName()));
}

void LootboxOpenWindow::ShowPending() {
    if (const auto entries = PendingLootboxes::All(); !entries.empty()) Show(entries.front());
}

bool LootboxOpenWindow::Show(const std::optional<PendingLootboxes::Entry>& entry) {
    if (!entry) return false;
    // An opening on screen goes on to the next waiting chest when it is done.
    if (Get<LootboxOpenWindow>()) return true;
    if (const auto window = Spawn<LootboxOpenWindow>()) window->Init(*entry);
    return true;
}

void LootboxOpenWindow::Init(LootboxType type) {
    Init(Lootbox::GetDrop(type)->FactDrop());
}

void LootboxOpenWindow::Init(const LootboxFactDrop& content) {
    if (auto entry = PendingLootboxes::Grant(content)) Init(std::move(*entry));
}

void LootboxOpenWindow::Init(PendingLootboxes::Entry entry) {
    _step.ListenTo(*_skip);
    // Two routines at once would share the tap step and the spawned cards, so the earlier one is
    // stopped first.
    _process.Stop();
    _process = StartRoutine(Process(std::move(entry)));
}

void LootboxOpenWindow::Dress(LootboxType type) {
    const LootboxInfo* info = LootboxInfo::Get(type);
    if (!info) Console::Error(Format("Cannot get LootboxInfo of type {0}", type));
    // Without info the name and both pictures are emptied, so those of the chest before do not
    // stay on screen.
    _name->SetText(info ? info->Name + " chest" : "");
    _upGfx->SetSprite(info ? info->UpperGfx : Sprite());
    _downGfx->SetSprite(info ? info->LowerGfx : Sprite());
}

Routine LootboxOpenWindow::Process(PendingLootboxes::Entry entry) {
    for (;;) {
        Dress(entry.LootboxType);
        co_await PlayOpening(entry.Content());
        // A castle is claimed only once the window of its final chest has closed, in the same frame; the chests that
        // wait behind it are shown when the next castle has loaded.
        if (!entry.ClaimsLevel.empty()) break;
        // Has to come before `All`, or the chest just played could be found waiting and be played
        // again.
        PendingLootboxes::Seen(entry.Id);
        const auto waiting = PendingLootboxes::All();
        if (waiting.empty()) break;
        entry = waiting.front();
    }
    Close();
    // Entries that claim nothing were marked in the loop already; this is the one mark that is
    // held back until after `Close`.
    if (!entry.ClaimsLevel.empty()) PendingLootboxes::Seen(entry.Id);
}

Routine LootboxOpenWindow::PlayOpening(LootboxFactDrop content) {
    _dropPresentationRoot->SetActive(false);
    _totalRoot->SetActive(false);
    _lootboxRize.Play();
    co_await _step.Next();

    co_await _lootboxOpen.Call();
    co_await Present(content);

    _totalRoot->SetActive(true);
    _scalesCountTotal->SetText(Format("+{0}", content.Scales));
    SpawnCards(_cardToCloneTotal, content.Subcards);
    co_await _totalRize.Call();
    co_await _step.Next();

    _totalRoot->SetActive(false);
    DestroyUnits(_spawnedUnits);
}

Routine LootboxOpenWindow::Present(LootboxFactDrop content) {
    _dropPresentationRoot->SetActive(true);
    _scalesCount->SetText(Format("+{0}", content.Scales));
    SpawnCards(_cardToClone, content.Subcards);

    // The scales lead and the cards follow in the order they were spawned: two kinds of card make
    // three items, shown one after another.
    std::vector items{_scalesCard};
    for (const auto& unit : _spawnedUnits) items.emplace_back(unit->LootboxMovableDrop());
    for (const auto& item : items) item->SetGoal(_preShownPoint, true);

    for (const auto& item : items) {
        item->SetGoal(_showPoint);
        SoundPlayer::PlayOn(item->Node());
        // A card may be tapped away while it still glides, but the scales have to reach the show
        // point before they leave.
        co_await _step.Next();
        while (item == _scalesCard && !item->InGoal()) co_await NextFrame();
        item->SetGoal(_postShownPoint);
    }
    _dropPresentationRoot->SetActive(false);
}

void LootboxOpenWindow::SpawnCards(const Template<CardCountedUIUnit>& recipe, const SubcardCounts& subcards) {
    // The presentation and the totals share one list, so spawning the cards of one removes those
    // of the other.
    DestroyUnits(_spawnedUnits);
    for (const auto& [signature, count] : subcards) {
        const auto owned = CardsInventory::Instance()->GetCardData(signature);
        const CardPtr card = CardCatalog::Instance().Get(signature);
        if (owned && card) _spawnedUnits.emplace_back(recipe.Instantiate())->Init(card, *owned, count);
    }
}

} // namespace Emberfold
