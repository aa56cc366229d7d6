#pragma once

#include "minigame/model/cards/card_data.h"
#include "minigame/model/common/singleton.h"

namespace Emberfold {

/// The cards that the player owns, in the order they were found.
class CardsInventory final : public Singleton<CardsInventory> {
public:
    Signal<> Changed;

    int FindedCardsCount() const { return static_cast<int>(_cardDatas.size()); }
    const std::vector<CardData>& GetData() const { return _cardDatas; }
    void SetData(std::vector<CardData> cards);
    /// Empty for a card that has not been found.
    std::optional<CardData> GetCardData(CardSignature signature) const;

    /// Takes the subcards without checking; the scales are for the caller to charge.
    void UpCard(CardSignature signature);
    void AddSubcards(CardSignature signature, int count);
    void AddSubcards(const SubcardCounts& counts);

private:
    /// A card that is new starts at level 1.
    CardData& RecordOf(CardSignature signature);

    std::vector<CardData> _cardDatas;
};

} // namespace Emberfold
