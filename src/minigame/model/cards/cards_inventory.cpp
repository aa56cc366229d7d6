/*
 * Keeps the records of the player's cards and calls Changed() once each change is complete. Levels
 * and subcards are altered through RecordOf, which finds a card's record or starts one.
 */
#include "minigame/model/cards/cards_inventory.h"

#include "minigame/model/cards/card_catalog.h"

namespace Emberfold {

void CardsInventory::SetData(std::vector<CardData> cards) {
    _cardDatas = std::move(cards);
    Changed();
}

std::optional<CardData> CardsInventory::GetCardData(CardSignature signature) const {
    const auto found = std::ranges::find(_cardDatas, signature, &CardData::Signature);
    // A copy, so later changes to the inventory do not show in it.
    return found == _cardDatas.end() ? std::nullopt : std::optional(*found);
}

void CardsInventory::UpCard(CardSignature signature) {
    // The reference leads into the vector, so it must not be kept past a call that may add a
    // record.
    CardData& record = RecordOf(signature);
    record.Level = record.GetNextLevel();
    if (const auto card = CardCatalog::Instance().Get(signature)) {
        // The level has already been raised, so going from 2 to 3 takes the price of level 3.
        record.SubcardsCount -= card->GetRequriedSubcardsCount(record.Level);
    }
    Changed();
}

void CardsInventory::AddSubcards(CardSignature signature, int count) {
    RecordOf(signature).SubcardsCount += count;
    Changed();
}

void CardsInventory::AddSubcards(const SubcardCounts& counts) {
    Console::Info("AddSubcards");
    for (const auto& [signature, count] : counts) {
        Console::Info(Format("{0} {1}", signature.ToString(), count));
        // Changed directly, not through the other overload, so that a whole batch calls Changed()
        // once.
        RecordOf(signature).SubcardsCount += count;
    }
    Changed();
}

CardData& CardsInventory::RecordOf(CardSignature signature) {
    constexpr int kDefaultLevel = 1;
    const auto found = std::ranges::find(_cardDatas, signature, &CardData::Signature);
    // A new record starts at level 1 with no subcards, whereas a plain CardData starts at level 0.
    return found != _cardDatas.end() ? *found : _cardDatas.emplace_back(CardData{signature, kDefaultLevel});
}

} // namespace Emberfold
