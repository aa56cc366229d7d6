/*
 * Produces the actual contents of a chest. A chance drop rolls its scales, draws the guaranteed
 * rarities, then fills up to its card count from all possible cards; a predicted drop copies its
 * listed units.
 */
#include "minigame/model/lootboxes/lootbox_drop.h"

#include "minigame/model/cards/card_catalog.h"
#include "minigame/model/game.h"

namespace Emberfold {

LootboxFactDrop LootboxChanceDrop::FactDrop() const {
    Random& random = Random::Shared();
    LootboxFactDrop drop{_lootboxType, random.Range(_minimalScales, _maximumScales)};
    // Counts successful draws only. A rarity with no possible cards logs an error for each missing
    // card, and the fill below makes up for them.
    int drawn = 0;
    const auto drawFrom = [&](const std::vector<CardSignature>& cards) {
        ++drop.Subcards[random.Pick(cards)];
        ++drawn;
    };

    const auto byRarity = CardCatalog::Instance().GetPossibleCardsSorted(Game::CurrentLevelIndex());
    for (const auto& [rarity, count] : _rarities) {
        for (int i = 0; i < count; ++i) {
            if (byRarity.contains(rarity)) {
                drawFrom(byRarity.at(rarity));
            } else {
                Console::Error(Format("Try to get rarity {0}", rarity));
            }
        }
    }

    // With 12 cards, 2 uncommon and 1 rare guaranteed, 9 are drawn here. If the guarantees alone
    // reach the count, this adds nothing; if no card is possible, the drop stays short.
    const auto open = CardCatalog::Instance().GetPossibleCards(Game::CurrentLevelIndex());
    while (drawn < _cardsCount && !open.empty()) drawFrom(open);
    return drop;
}

int LootboxPredictedDrop::CardsCount() const {
    int count = 0;
    for (const Unit& unit : _units) count += unit.Count;
    return count;
}

std::vector<LootboxDrop::Rarity> LootboxPredictedDrop::MinimalRarities() const {
    std::vector<Rarity> rarities;
    for (const Unit& unit : _units) {
        // Units of the same rarity are summed into one entry, in order of first appearance.
        const auto found = std::ranges::find(rarities, unit.CardSignature.Rarity, &Rarity::CardRarity);
        (found == rarities.end() ? rarities.emplace_back(Rarity{unit.CardSignature.Rarity}) : *found).MinimalCount +=
            unit.Count;
    }
    return rarities;
}

LootboxFactDrop LootboxPredictedDrop::FactDrop() const {
    LootboxFactDrop drop{_toMimicType, _scales};
    for (const Unit& unit : _units) {
        // For a card listed twice, the first count stands and the second is logged and ignored.
        if (!drop.Subcards.try_emplace(unit.CardSignature, unit.Count).second) {
            Console::Error(Format("{0} contains double card: {1}", _lootboxType, unit.CardSignature.ToString()));
        }
    }
    return drop;
}

} // namespace Emberfold
