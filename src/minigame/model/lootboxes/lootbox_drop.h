#pragma once

#include "minigame/model/cards/card_data.h"
#include "minigame/model/lootboxes/lootbox_type.h"

namespace Emberfold {

/// What one opened chest holds.
struct LootboxFactDrop {
    /// What it is shown as.
    Emberfold::LootboxType LootboxType{};
    int Scales = 0;
    SubcardCounts Subcards;
};

/// What chests of one type may hold.
class LootboxDrop {
public:
    struct Rarity {
        Emberfold::CardRarity CardRarity{};
        int MinimalCount = 0;
    };

    virtual ~LootboxDrop() = default;

    virtual int MinimalScales() const = 0;
    virtual int MaximumScales() const = 0;
    virtual int CardsCount() const = 0;
    virtual std::vector<Rarity> MinimalRarities() const = 0;
    virtual LootboxFactDrop FactDrop() const = 0;
    /// The type that FactDrop shows, without rolling.
    virtual LootboxType DisplayType() const = 0;
};
using LootboxDropPtr = std::shared_ptr<const LootboxDrop>;

/// Rolled from the cards that are open in the current castle.
class LootboxChanceDrop final : public LootboxDrop {
public:
    LootboxChanceDrop(LootboxType type, int minimalScales, int maximumScales, int cardsCount,
                      std::vector<Rarity> rarities)
        : _lootboxType(type),
          _minimalScales(minimalScales),
          _maximumScales(maximumScales),
          _cardsCount(cardsCount),
          _rarities(std::move(rarities)) {}

    int MinimalScales() const override { return _minimalScales; }
    /// Never drawn itself, unless it equals the minimum.
    int MaximumScales() const override { return _maximumScales; }
    int CardsCount() const override { return _cardsCount; }
    std::vector<Rarity> MinimalRarities() const override { return _rarities; }
    LootboxFactDrop FactDrop() const override;
    LootboxType DisplayType() const override { return _lootboxType; }

private:
    LootboxType _lootboxType;
    int _minimalScales, _maximumScales, _cardsCount;
    std::vector<Rarity> _rarities;
};

/// Packed by hand: a row of assets/emberfold/chests.json.
class LootboxPredictedDrop final : public LootboxDrop {
public:
    struct Unit {
        Emberfold::CardSignature CardSignature;
        int Count = 0;
        JSON_FIELDS(Unit, CardSignature, Count)
    };

    LootboxType _lootboxType{};
    LootboxType _toMimicType{};
    int _scales = 0;
    std::vector<Unit> _units;
    JSON_FIELDS(LootboxPredictedDrop, _lootboxType, _toMimicType, _scales, _units)
    static std::string_view JsonKey(std::string_view member) { return member.substr(1); }

    int MinimalScales() const override { return _scales; }
    int MaximumScales() const override { return _scales; }
    int CardsCount() const override;
    std::vector<Rarity> MinimalRarities() const override;
    LootboxFactDrop FactDrop() const override;
    LootboxType DisplayType() const override { return _toMimicType; }
};

} // namespace Emberfold
