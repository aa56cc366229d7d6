/*
 * Compares the player's card for a mine with the level the mine requires, and shows either the
 * automate button or the upgrade panel. Init stores the mine and draws the window, and each change
 * of the inventory runs Refresh again, so an upgrade switches the window over once the level
 * suffices.
 */
#include "minigame/ui/cards/side_castle_automate_window.h"

#include "minigame/model/cards/card_catalog.h"
#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/mines/mine.h"
#include "minigame/ui/audio/audio_player.h"

namespace Emberfold {

void SideCastleAutomateWindow::Init(Mine& mine) {
    _mine = mine;
    _automate->SetListener(this, [this] {
        _mine->Automate();
        SoundPlayer::PlayOn(_automate->Node());
        Close();
    });
    Refresh();
}

void SideCastleAutomateWindow::OnEnable() {
    CardsInventory::Instance()->Changed.Add(this, &SideCastleAutomateWindow::Refresh);
}

void SideCastleAutomateWindow::Refresh() {
    // Without a mine, Refresh changes nothing.
    const CardPtr card = _mine ? CardCatalog::Instance().Get(_mine->CardSignature()) : nullptr;
    if (!card) return;

    const auto owned = CardsInventory::Instance()->GetCardData(card->Signature());
    // A card that isn't owned is still shown, with data made from its signature alone;
    // _canAutomate stays false for it whatever the level.
    const CardData data = owned.value_or(CardData{card->Signature()});
    const bool levelSuffices = data.Level >= _mine->RequriedCardLevel();
    _canAutomate = owned && levelSuffices;
    _canUpgrade = !_canAutomate && UpgradeCost::Of(*card, data).Affordable();

    _cardInfo->Init(card, data);
    _rarity.Show(card->Signature().Rarity);
    _orderName->SetText("AUTOMATE " + card->Name());
    _requriedLevel->SetText(Format("Level {0}", _mine->RequriedCardLevel()));
    _containsCard->SetActive(owned.has_value());
    _requriedLevelCheck->SetActive(levelSuffices);
    _upgradePanel->Init(card, data);
    _upgradePanel->SetActive(!_canAutomate);
    _autonateRoot->SetActive(_canAutomate);
}

} // namespace Emberfold
