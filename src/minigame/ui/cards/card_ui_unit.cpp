/*
 * Fills a card's widgets from the card and the player's data on it, and works out from the
 * upgrade's cost which subcards bar to show and whether to show the arrow. The two other units
 * wrap a CardUIUnit: one adds a count, the other a movement.
 */
#include "minigame/ui/cards/card_ui_unit.h"

#include "minigame/ui/cards/card_info_ui.h"
#include "minigame/ui/cards/upgrade_cost.h"

namespace Emberfold {

void CardUIUnit::Init(const CardPtr& card, const CardData& data) {
    _card = card;
    _subName->SetText(card->Subnabe());
    _name->SetText(card->Name());
    _level->SetText(Format("Level {0}", data.Level));
    // The player counts castles from 1.
    _levelToUnlock->SetText(Format("Castle {0}", card->OpenLevel() + 1));
    _bigIcon->SetSprite(card->BigSprite());
    _smallIcon->SetSprite(card->SmallSprite());
    _rarityBackground->SetSprite(card->Background());

    const auto cost = UpgradeCost::Of(*card, data);
    const bool enoughSubcards = cost.subcardsDeficit == 0;
    _readyToUp = cost.Affordable();
    _readyToUpRoot->SetActive(enoughSubcards);
    // At level 0 with subcards lacking, neither root is shown.
    _dontReadyToUpRoot->SetActive(!enoughSubcards && data.Level > 0);
    _jumpingArrow->SetActive(_readyToUp);
    for (const auto& count : _subcardsCounts) count->SetText(cost.SubcardsText());
    // With 5 of 20 subcards the bar is filled to 0.25. The lower bound of 1 prevents a division by
    // zero when none are needed.
    _subcardsProgress->SetFillAmount(static_cast<float>(cost.subcardsOwned) /
                                     static_cast<float>(std::max(cost.subcardsNeeded, 1)));
    // The lambda holds copies, so a tap opens the details with the data given here.
    _up->SetListener(this, [card, data] { OpenWindow<CardInfoUI>(card, data); });
}

void CardCountedUIUnit::Init(const CardPtr& card, const CardData& data, int count) {
    _cardUIUnit->Init(card, data);
    _cardsCount->SetText(Format("x{0}", count));
}

void UnlockedCardUIUnit::Init(const CardPtr& card, SceneObject& startPoint) {
    _cardUIUnit->Init(card);
    _rectTransformMovable->SetGoal(startPoint, true);
}

} // namespace Emberfold
