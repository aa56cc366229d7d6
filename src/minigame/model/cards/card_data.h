/*
 * Describes how a card is identified and what is owned of it. The signature, a type with a rarity,
 * serves as the key for comparison, hashing and saved records, and CardData ties it to a level and
 * a count of subcards.
 */
#pragma once

#include "engine/prelude.h"

namespace Emberfold {

BOOST_DEFINE_ENUM_CLASS(CardRarity, Common, Uncommon, Rare, Legendary)

/// The income types also name the orders that bastions serve. The numbers are saved.
enum class CardType {
    StartingWillageIncome = 0,
    FrogOrderIncome = 1,
    BadgerOrderIncome = 2,
    DeerOrderIncome = 3,
    CrowOrderIncome = 4,
    // The orders do not form one range: they resume at 107, and 109 is PrincessDamage, so a test
    // on a span of numbers cannot pick them out.
    BullOrderIncome = 107,
    SnakeOrderIncome = 108,
    KrakenOrderIncome = 110,
    WhaleOrderIncome = 111,
    AllMinesIncome = 100,
    AllMinesCycleSpeed = 101,
    DropChance = 102,
    DragonsLimit = 103,
    DragonsIdleSpawnDelay = 104,
    DragonsDamage = 105,
    BoxGoldCount = 106,
    PrincessDamage = 109,
};
// Boost.Describe knows only the enumerators listed here, so a type added above must be added here
// too for its name to be found.
BOOST_DESCRIBE_ENUM(CardType, StartingWillageIncome, FrogOrderIncome, BadgerOrderIncome, DeerOrderIncome,
                    CrowOrderIncome, BullOrderIncome, SnakeOrderIncome, KrakenOrderIncome, WhaleOrderIncome,
                    AllMinesIncome, AllMinesCycleSpeed, DropChance, DragonsLimit, DragonsIdleSpawnDelay, DragonsDamage,
                    BoxGoldCount, PrincessDamage)

/// What tells one card from another.
struct CardSignature {
    // Qualified because the member takes the enum's own name.
    Emberfold::CardType CardType{};
    CardRarity Rarity{};
    JSON_FIELDS(CardSignature, CardType, Rarity)

    bool operator==(const CardSignature&) const = default;
    std::string ToString() const { return Format("{0} : {1}", CardType, Rarity); }

    struct Hash {
        size_t operator()(CardSignature signature) const {
            // The four rarities count from 0 to 3, so each type has four values to itself:
            // FrogOrderIncome with Rare gives 1 * 4 + 2 = 6. A fifth rarity would make
            // neighbouring types collide.
            return static_cast<size_t>(signature.CardType) * 4 + static_cast<size_t>(signature.Rarity);
        }
    };
};

using SubcardCounts = OrderedMap<CardSignature, int, CardSignature::Hash>;

/// What the player owns of one card.
struct CardData {
    CardSignature Signature;
    int Level = 0;
    int SubcardsCount = 0;
    JSON_FIELDS(CardData, Signature, Level, SubcardsCount)

    int GetNextLevel() const { return TruncateToInt(Level + 1.0); }
};

} // namespace Emberfold
