/*
 * Builds the cards from their definitions and answers questions about them by scanning the list in
 * order. Lookups by castle compare its index with each card's open level.
 */
#include "minigame/model/cards/card_catalog.h"

#include "engine/core/assets.h"

namespace Emberfold {

CardCatalog CardCatalog::Load() {
    CardCatalog catalog;
    for (auto& definition : engine::Assets::Load<std::vector<Card::Definition>>("emberfold/cards.json")) {
        // An unknown kind throws, which abandons the whole load instead of leaving one card out.
        catalog._cards.push_back(MakeCard(std::move(definition)));
    }
    return catalog;
}

CardPtr CardCatalog::Get(CardSignature signature) const {
    const auto found = std::ranges::find(_cards, signature, &Card::Signature);
    return found == _cards.end() ? nullptr : *found;
}

std::vector<CardPtr> CardCatalog::GetUnlockedOnLevel(int levelIndex) const {
    auto cards = _cards;
    // Exact, unlike GetPossibleCards: for index 3, a card that opens at 2 is dropped here but kept
    // there. The erasing is done on a copy.
    std::erase_if(cards, [&](const CardPtr& card) { return card->OpenLevel() != levelIndex; });
    return cards;
}

std::vector<CardSignature> CardCatalog::GetPossibleCards(int levelIndex) const {
    std::vector<CardSignature> signatures;
    for (const CardPtr& card : _cards) {
        if (card->OpenLevel() <= levelIndex) signatures.push_back(card->Signature());
    }
    return signatures;
}

std::map<CardRarity, std::vector<CardSignature>> CardCatalog::GetPossibleCardsSorted(int levelIndex) const {
    std::map<CardRarity, std::vector<CardSignature>> byRarity;
    // A rarity with no possible card gets no entry at all, so a lookup by rarity may find nothing.
    for (const CardSignature signature : GetPossibleCards(levelIndex)) byRarity[signature.Rarity].push_back(signature);
    return byRarity;
}

} // namespace Emberfold
