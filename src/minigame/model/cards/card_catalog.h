#pragma once

#include "minigame/model/cards/card.h"

namespace Emberfold {

/// Every card, in the order of assets/emberfold/cards.json.
class CardCatalog : public SingletonAsset<CardCatalog> {
public:
    static CardCatalog Load();

    std::vector<CardPtr> _cards;

    /// Null when there is none.
    CardPtr Get(CardSignature signature) const;
    const std::vector<CardPtr>& GetAll() const { return _cards; }
    std::vector<CardPtr> GetUnlockedOnLevel(int levelIndex) const;
    /// What the chests of this castle may hold.
    std::vector<CardSignature> GetPossibleCards(int levelIndex) const;
    std::map<CardRarity, std::vector<CardSignature>> GetPossibleCardsSorted(int levelIndex) const;
};

} // namespace Emberfold
