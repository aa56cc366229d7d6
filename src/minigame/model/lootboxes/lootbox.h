#pragma once

#include "minigame/model/common/singleton.h"
#include "minigame/model/lootboxes/lootbox_drop.h"
#include "minigame/model/tables/cashed_table.h"

namespace Emberfold {

/// The contents of every type of chest: a row of the table, or else a fixed content.
class LootboxDropByType : public SingletonAsset<LootboxDropByType> {
public:
    enum class Column {
        MinimalScales,
        MaximumScales,
        CardsCount,
        FractionCardUncommon,
        FractionCardRare,
        FractionCardLegendary,
        LootboxType
    };

    static LootboxDropByType Load();
    /// One guaranteed card for each `fraction` cards.
    static int GetRarityCount(int cardsCount, int fraction) { return fraction <= 0 ? 0 : cardsCount / fraction; }

    TablePtr _table;
    std::vector<LootboxPredictedDrop> _predictedDrops;

    LootboxDropPtr Get(LootboxType type, float scalesMultiplier, float cardsMultiplier) const;
    /// A type without one is logged and gets the first, or an empty chest when there is none at all.
    LootboxDropPtr GetPredicted(LootboxType type) const;
};

namespace Lootbox {

/// Scaled for the current castle.
LootboxDropPtr GetDrop(LootboxType type);
/// The grade that a chest of this type looks like.
LootboxType DisplayType(LootboxType type);
/// Hands the scales and the cards to the player.
void Claim(const LootboxFactDrop& drop);

} // namespace Lootbox

} // namespace Emberfold
