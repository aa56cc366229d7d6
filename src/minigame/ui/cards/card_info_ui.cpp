/*
 * Shows one card's name, level, description, rarity and upgrade panel. Init keeps the card and
 * fills the widgets, and Refresh calls it again with the inventory's current data whenever the
 * inventory or the scales report a change.
 */
#include "minigame/ui/cards/card_info_ui.h"

#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/mines/mine_container.h"
#include "minigame/model/money/currency.h"

namespace Emberfold {

void CardInfoUI::Init(CardPtr card, CardData data) {
    _card = card;
    _name->SetText(card->Name());
    _level->SetText(Format("Level {0}", data.Level));
    _description->SetText(card->Description());
    _cardUIUnit->Init(card, data);
    _rarity.Show(card->Signature().Rarity);

    const CardType order = card->Signature().CardType;
    _warningRoot->SetActive(card->Order() && !MineContainer::ContainsOrder(order) && !Mine::ContainsOrder(order));
    _warningText->SetText("This land doesn't have a " + card->Name() + "!");
    _upgradePanel->Init(card, data);
}

void CardInfoUI::OnEnable() {
    CardsInventory::Instance()->Changed.Add(this, &CardInfoUI::Refresh);
    if (const auto scales = Currency::Get(CurrencyType::Scales)) scales->Changed.Add(this, &CardInfoUI::Refresh);
}

void CardInfoUI::Refresh() {
    // Until Init has run there is no card to look up.
    if (!_card) return;
    // A card the inventory doesn't hold keeps what Init last showed.
    if (const auto owned = CardsInventory::Instance()->GetCardData(_card->Signature())) Init(_card, *owned);
}

} // namespace Emberfold
