#pragma once

#include "minigame/model/cards/player_stats.h"
#include "minigame/model/tables/cashed_table.h"

namespace Emberfold {

/// A lasting upgrade. Its kind, a subclass, says what each level does.
class Card {
public:
    enum Column { SubcardsCount, ScalesCount };

    /// A row of assets/emberfold/cards.json.
    struct Definition {
        std::string kind;
        CardSignature signature;
        std::string name, subname, description;
        Sprite sprite;
        int openLevel = 0;
        int sortingOrder = 0;
        /// The name of a table whose rows are the levels to reach.
        std::string upPrice;
        /// The kind's own numbers, each of which has a default.
        std::optional<int> perLevel;
        std::optional<float> baseDamage, levelPower;
        JSON_FIELDS(Definition, kind, signature, name, subname, description, sprite, openLevel, sortingOrder, upPrice,
                    perLevel, baseDamage, levelPower)
    };

    explicit Card(Definition definition)
        : _definition(std::move(definition)), _upPrice(CashedTable::Load(_definition.upPrice)) {}
    virtual ~Card() = default;

    const std::string& Name() const { return _definition.name; }
    const std::string& Subnabe() const { return _definition.subname; }
    const std::string& Description() const { return _definition.description; }
    const Sprite& BigSprite() const { return _definition.sprite; }
    const Sprite& SmallSprite() const { return _definition.sprite; }
    /// The face of its rarity.
    Sprite Background() const;
    CardSignature Signature() const { return _definition.signature; }
    /// The index of the first castle whose chests may hold it.
    int OpenLevel() const { return _definition.openLevel; }
    int SortingOrder() const { return _definition.sortingOrder; }
    /// Whether it belongs to an order of bastions.
    virtual bool Order() const { return false; }

    /// The price of reaching a level from the one before, or from `current`.
    int GetRequriedSubcardsCount(int level) const { return _upPrice->GetInt(level, SubcardsCount); }
    int GetRequriedSubcardsCount(int current, int required) const { return Sum(SubcardsCount, current, required); }
    /// The same in scales.
    int GetRequriedVallet(int level) const { return _upPrice->GetInt(level, ScalesCount); }
    int GetRequriedVallet(int current, int required) const { return Sum(ScalesCount, current, required); }

    virtual void ModificatePlayerStats(PlayerStats::Data& stats, const CardData& owned) const = 0;
    /// The effect at a level, such as "x16" or "+20%".
    virtual std::string GetChars(int level) const = 0;

protected:
    const Definition _definition;

private:
    int Sum(Column column, int current, int required) const;

    TablePtr _upPrice;
};
using CardPtr = std::shared_ptr<const Card>;

/// The card of the definition's kind. Throws JsonError for a kind that does not exist.
CardPtr MakeCard(Card::Definition definition);

} // namespace Emberfold
