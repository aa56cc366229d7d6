#include "minigame/ui/chests/lootbox_open_window.h"

#include "minigame/model/cards/card_catalog.h"
#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/lootboxes/lootbox.h"
#include "minigame/model/lootboxes/lootbox_info.h"
#include "minigame/ui/audio/audio_player.h"

namespace Emberfold {

void LootboxOpenWindow::Init(LootboxType type) {
    Init(Lootbox::GetDrop(type)->FactDrop());
}

void LootboxOpenWindow::Init(LootboxFactDrop content) {
    const LootboxInfo* info = LootboxInfo::Get(content.LootboxType);
    if (!info) Console::Error(Format("Cannot get LootboxInfo of type {0}", content.LootboxType));
    _name->SetText(info ? info->Name + " chest" : "");
    _upGfx->SetSprite(info ? info->UpperGfx : Sprite());
    _downGfx->SetSprite(info ? info->LowerGfx : Sprite());

    _step.ListenTo(*_skip);
    _process.Stop();
    _process = StartRoutine(Process(std::move(content)));
}

Routine LootboxOpenWindow::Process(LootboxFactDrop content) {
    _dropPresentationRoot->SetActive(false);
    _totalRoot->SetActive(false);
    _lootboxRize.Play();
    co_await _step.Next();

    co_await _lootboxOpen.Call();
    Lootbox::Claim(content);
    co_await Present(content);

    _totalRoot->SetActive(true);
    _scalesCountTotal->SetText(Format("+{0}", content.Scales));
    SpawnCards(_cardToCloneTotal, content.Subcards);
    co_await _totalRize.Call();
    co_await _step.Next();

    _totalRoot->SetActive(false);
    DestroyUnits(_spawnedUnits);
    Close();
}

Routine LootboxOpenWindow::Present(LootboxFactDrop content) {
    _dropPresentationRoot->SetActive(true);
    _scalesCount->SetText(Format("+{0}", content.Scales));
    SpawnCards(_cardToClone, content.Subcards);

    std::vector items{_scalesCard};
    for (const auto& unit : _spawnedUnits) items.emplace_back(unit->LootboxMovableDrop());
    for (const auto& item : items) item->SetGoal(_preShownPoint, true);

    for (const auto& item : items) {
        item->SetGoal(_showPoint);
        SoundPlayer::PlayOn(item->Node());
        co_await _step.Next();
        while (item == _scalesCard && !item->InGoal()) co_await NextFrame();
        item->SetGoal(_postShownPoint);
    }
    _dropPresentationRoot->SetActive(false);
}

void LootboxOpenWindow::SpawnCards(const Template<CardCountedUIUnit>& recipe, const SubcardCounts& subcards) {
    DestroyUnits(_spawnedUnits);
    for (const auto& [signature, count] : subcards) {
        const auto owned = CardsInventory::Instance()->GetCardData(signature);
        const CardPtr card = CardCatalog::Instance().Get(signature);
        if (owned && card) _spawnedUnits.emplace_back(recipe.Instantiate())->Init(card, *owned, count);
    }
}

} // namespace Emberfold
