/*
 * Finds what a chest type may hold and credits what one has given. Get looks for the type in the
 * table first and builds a chance drop from its row; a type without a row falls back to the fixed
 * drops. The functions in Lootbox add the current level's multipliers and pass the result on.
 */
#include "minigame/model/lootboxes/lootbox.h"

#include "engine/core/assets.h"
#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/game.h"
#include "minigame/model/money/currency.h"
#include "minigame/model/tables/level_variables.h"

namespace Emberfold {

LootboxDropByType LootboxDropByType::Load() {
    // The empty braces stand for the SingletonAsset base; the other two follow the order of the
    // fields.
    return {{},
            CashedTable::Load("chests"),
            engine::Assets::Load<std::vector<LootboxPredictedDrop>>("emberfold/chests.json")};
}

LootboxDropPtr LootboxDropByType::Get(LootboxType type, float scalesMultiplier, float cardsMultiplier) const {
    // The first matching row wins, so a later row of the same type has no effect.
    for (int row = 0; row < _table->Raws(); ++row) {
        if (engine::ParseEnum<LootboxType>(_table->GetString(row, static_cast<int>(Column::LootboxType))) != type)
            continue;

        const auto cell = [&](Column column) { return _table->GetInt(row, static_cast<int>(column)); };
        const auto scales = [&](Column column) {
            return RoundToInt(static_cast<float>(cell(column)) * scalesMultiplier);
        };
        // Cards round down while scales round to the nearest. With a multiplier of 1.25, 10 cards
        // give 12 and 51 scales give 64. The guarantees are taken from the scaled count: of 12
        // cards, a fraction of 5 guarantees 2 and a fraction of 20 guarantees none.
        const int cards = FloorToInt(static_cast<float>(cell(Column::CardsCount)) * cardsMultiplier);
        std::vector<LootboxDrop::Rarity> rarities{
            {CardRarity::Uncommon, GetRarityCount(cards, cell(Column::FractionCardUncommon))},
            {CardRarity::Rare, GetRarityCount(cards, cell(Column::FractionCardRare))},
            {CardRarity::Legendary, GetRarityCount(cards, cell(Column::FractionCardLegendary))},
        };
        return std::make_shared<LootboxChanceDrop>(type, scales(Column::MinimalScales), scales(Column::MaximumScales),
                                                   cards, std::move(rarities));
    }
    return GetPredicted(type);
}

LootboxDropPtr LootboxDropByType::GetPredicted(LootboxType type) const {
    const auto found = std::ranges::find(_predictedDrops, type, &LootboxPredictedDrop::_lootboxType);
    // The caller gets its own copy, which doesn't depend on the list.
    if (found != _predictedDrops.end()) return std::make_shared<LootboxPredictedDrop>(*found);
    Console::Error(Format("There is no {0} lootboxType in LootboxDropByType", type));
    return std::make_shared<LootboxPredictedDrop>(_predictedDrops.empty() ? LootboxPredictedDrop()
                                                                          : _predictedDrops.front());
}

LootboxDropPtr Lootbox::GetDrop(LootboxType type) {
    const LevelVariables& variables = LevelVariables::Instance();
    const int level = Game::CurrentLevelIndex();
    return LootboxDropByType::Instance().Get(type, variables.GetScalesMultNormal(level),
                                             variables.GetCardsMultNormal(level));
}

LootboxType Lootbox::DisplayType(LootboxType type) {
    // Builds the drop but doesn't roll it. A type with a table row shows as itself, a fixed drop
    // as the type it mimics.
    return GetDrop(type)->DisplayType();
}

void Lootbox::Claim(const LootboxFactDrop& drop) {
    Currency::AddTo(CurrencyType::Scales, drop.Scales);
    CardsInventory::Instance()->AddSubcards(drop.Subcards);
}

} // namespace Emberfold
