#pragma once

#include "minigame/model/cards/cards_inventory.h"

namespace Emberfold {

class GateStats;

/// The numbers of one order of bastions.
struct OrderStat {
    BigInteger StartIncome = 3;
    BigInteger UpgradePrice = 50;
    int CycleTimeSec = 2;
};

/// The numbers that the pieces read: defaults, changed by the owned cards and then by the castle's opened gates.
class PlayerStats final : public Singleton<PlayerStats> {
public:
    struct Data {
        static constexpr int MinimalMinesDurationPercent = 3;
        static constexpr int MinimalEggPricePercent = 1;
        static constexpr int DefaultPrincessDamage = 750;
        static std::map<CardType, OrderStat> DefaultOrders();

        int DiggerDamageCounter = 1;
        /// Dragons and eggs together.
        int DragonLimit = 10;
        BigInteger AutoSpawnDelayBonusMs;
        int DropPercent = 100;
        BigInteger AllMinesIncomeCounter = 1;
        int EggPricePercent = 100;
        std::map<CardType, OrderStat> OrderStats = DefaultOrders();
        int MinesDurationPercent = 100;
        std::map<CardType, BigInteger> PrincessDamage;
    };

    Ref<CardsInventory> _cardsInventory;
    Ref<GateStats> _gateStats;

    /// Runs by itself whenever the cards change; a gate that breaks counts from the next time on.
    void Recalculate();

    int DragonsLimit() const { return _data.DragonLimit; }
    int DiggerDamageCounter() const { return _data.DiggerDamageCounter; }
    int DropPercent() const { return _data.DropPercent; }
    const BigInteger& AutoSpawnDelayBonusMs() const { return _data.AutoSpawnDelayBonusMs; }
    int EggPricePercent() const { return std::max(_data.EggPricePercent, Data::MinimalEggPricePercent); }
    int DragonIdleSpawnAddLevel() const { return 0; }

    /// Gold a cycle at level 1, booster included.
    BigInteger GetMineIncome(CardType order) const;
    BigInteger GetMineUpgradePrice(CardType order) const;
    int GetMineCycleTimeMS(CardType order) const;
    /// In thousandths.
    BigInteger GetPrincessDamage(CardType type) const;

private:
    void OnEnable() override;
    void OnDisable() override { _cardsInventory->Changed.Remove(this); }
    const OrderStat* FindOrder(CardType order) const;

    Data _data;
};

} // namespace Emberfold
