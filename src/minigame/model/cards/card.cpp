/*
 * Defines the kinds of card and builds one from its definition. Each kind works out its effect
 * from a level and the definition's numbers, with defaults for those left out, and uses the same
 * figure to change the player's stats and to write the label. Two templates cover effects that
 * grow by addition and by multiplication. MakeCard picks the kind by name from a table.
 */
#include "minigame/model/cards/card.h"

#include "minigame/model/common/extentions.h"

namespace Emberfold {
namespace {

using BigIntegerExtentions::Power;
using Stats = PlayerStats::Data;

/// A card whose effect grows by the same amount with each level.
template <int kDefaultPerLevel>
class LinearCard : public Card {
public:
    using Card::Card;

protected:
    /// Capped, so that sums of it still fit.
    int Amount(int level) const {
        // Levels below 0 count as 0 and those above 10,000 as 10,000, so a step of 60 gives at
        // most 600,000.
        return _definition.perLevel.value_or(kDefaultPerLevel) * std::clamp(level, 0, 10'000);
    }
};

class AllMinesDurationCard final : public LinearCard<10> {
public:
    using LinearCard::LinearCard;
    void ModificatePlayerStats(Stats& stats, const CardData& owned) const override {
        stats.MinesDurationPercent -= Amount(owned.Level);
    }
    std::string GetChars(int level) const override { return Format("+{0}%", Amount(level)); }
};

class AutoSpawnTimeCard final : public LinearCard<60> {
public:
    using LinearCard::LinearCard;
    void ModificatePlayerStats(Stats& stats, const CardData& owned) const override {
        // The stat is in milliseconds and the label in seconds: at the default step, level 2 adds
        // 120,000 here and reads "-120 sec".
        stats.AutoSpawnDelayBonusMs += BigInteger(Amount(owned.Level)) * 1000;
    }
    std::string GetChars(int level) const override { return Format("-{0} sec", Amount(level)); }
};

class DiggerCountCard final : public LinearCard<1> {
public:
    using LinearCard::LinearCard;
    void ModificatePlayerStats(Stats& stats, const CardData& owned) const override {
        stats.DragonLimit += Amount(owned.Level);
    }
    std::string GetChars(int level) const override { return Format("+{0}", Amount(level)); }
};

class DropIncomeCard final : public LinearCard<60> {
public:
    using LinearCard::LinearCard;
    void ModificatePlayerStats(Stats& stats, const CardData& owned) const override {
        stats.DropPercent += Amount(owned.Level);
    }
    std::string GetChars(int level) const override { return Format("+{0}%", Amount(level)); }
};

/// A card whose effect is multiplied with each level.
template <int kDefaultPerLevel>
class PowerCard : public Card {
public:
    using Card::Card;
    std::string GetChars(int level) const override { return "x" + BigIntegerExtentions::Format(GetCounter(level)); }

protected:
    // The step is the base and the level the exponent, so a step of 4 at level 2 multiplies by 16.
    BigInteger GetCounter(int level) const { return Power(_definition.perLevel.value_or(kDefaultPerLevel), level); }
};

class AllMinesIncomeCard final : public PowerCard<3> {
public:
    using PowerCard::PowerCard;
    void ModificatePlayerStats(Stats& stats, const CardData& owned) const override {
        stats.AllMinesIncomeCounter *= GetCounter(owned.Level);
    }
};

class MineIncomeCard final : public PowerCard<4> {
public:
    using PowerCard::PowerCard;
    bool Order() const override { return true; }
    void ModificatePlayerStats(Stats& stats, const CardData& owned) const override {
        // The card's type doubles as the key of its order. An order that is not in the stats is
        // skipped, not created.
        const auto order = stats.OrderStats.find(Signature().CardType);
        if (order != stats.OrderStats.end()) order->second.StartIncome *= GetCounter(owned.Level);
    }
};

class DiggerDamageCard final : public PowerCard<2> {
public:
    using PowerCard::PowerCard;
    void ModificatePlayerStats(Stats& stats, const CardData& owned) const override {
        // The product is formed as a BigInteger and narrowed once, at the end.
        stats.DiggerDamageCounter = (GetCounter(owned.Level) * stats.DiggerDamageCounter).ToInt();
    }
    std::string GetChars(int level) const override { return Format("x{0}", GetCounter(level).ToInt()); }
};

class PrincessDamageCard final : public Card {
public:
    using Card::Card;
    void ModificatePlayerStats(Stats& stats, const CardData& owned) const override {
        // Added, not multiplied, so cards of one type but different rarity stack.
        stats.PrincessDamage[Signature().CardType] += GetDamage(owned.Level);
    }
    std::string GetChars(int level) const override { return BigIntegerExtentions::Format(GetDamage(level)); }

private:
    // Damage follows a power of the level, and the base loses its fraction first. By default level
    // 1 gives 750, level 2 about 750 * 2.46, or roughly 1,847, and level 0 gives nothing.
    BigInteger GetDamage(int level) const {
        return BigIntegerExtentions::Multiply(
            TruncateToInt(_definition.baseDamage.value_or(750)),
            std::pow(static_cast<float>(level), _definition.levelPower.value_or(1.3f)));
    }
};

template <class Kind>
CardPtr Make(Card::Definition definition) {
    return std::make_shared<Kind>(std::move(definition));
}

// The names are matched exactly against the kind in a definition, so a new kind of card needs an
// entry here before any definition can use it.
constexpr std::pair<std::string_view, CardPtr (*)(Card::Definition)> kKinds[] = {
    {"AllMinesDurationCard", Make<AllMinesDurationCard>},
    {"AllMinesIncomeCard", Make<AllMinesIncomeCard>},
    {"AutoSpawnTimeCard", Make<AutoSpawnTimeCard>},
    {"DiggerCountCard", Make<DiggerCountCard>},
    {"DiggerDamageCard", Make<DiggerDamageCard>},
    {"DropIncomeCard", Make<DropIncomeCard>},
    {"MineIncomeCard", Make<MineIncomeCard>},
    {"PrincessDamageCard", Make<PrincessDamageCard>},
};

} // namespace

Sprite Card::Background() const {
    // The file name comes from the enumerator: Rare gives card_rare.svg. Renaming a rarity
    // therefore means renaming its picture.
    return "emberfold/art/card_" + engine::ToLower(engine::EnumName(Signature().Rarity)) + ".svg";
}

int Card::Sum(Column column, int current, int required) const {
    BigInteger sum;
    // Rows are keyed by the level reached, so going from 2 to 5 adds up rows 3, 4 and 5. When the
    // required level is not above the current one, the sum is zero.
    for (int level = current; level < required; ++level) sum += _upPrice->GetInt(level + 1, column);
    return sum.ToInt();
}

CardPtr MakeCard(Card::Definition definition) {
    for (const auto& [name, make] : kKinds) {
        // The definition is moved from only after a match, and the loop ends there, so the error
        // below can still read its kind.
        if (name == definition.kind) return make(std::move(definition));
    }
    throw engine::JsonError("There is no kind of card named " + definition.kind);
}

} // namespace Emberfold
