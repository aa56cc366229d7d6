#pragma once

#include "minigame/model/eggs/flyable_egg.h"
#include "minigame/model/money/currency_type.h"

namespace Emberfold {

/// The surprise egg. What it holds is settled when it is laid.
class RandomEgg final : public FlyableEgg, public IDatable, public ITapapble {
public:
    enum class DropType { Dragon, Gold, Scales };

    struct Unit {
        RandomEgg::DropType DropType{};
        float Chance = 0;
    };

    struct Data {
        RandomEgg::DropType DropType{};
        int MaxDragonLevel = 0;
        BigInteger TotalIncomePerSecond;
        JSON_FIELDS(Data, DropType, MaxDragonLevel, TotalIncomePerSecond)
    };

    static int Total() { return Roster<RandomEgg>::Count(); }
    /// One has left the board.
    static Signal<>& Destroyed();

    std::vector<Unit> _chances;
    /// Seconds of income. Neither range includes its upper bound.
    int _minGold = 1, _maxGold = 5;
    int _minScales = 2, _maxScales = 20;
    /// Flying icons.
    int _currencyCount = 10;

    void Init();
    void Tap() override;

    std::string_view GetType() const override { return "RandomEgg"; }
    Json GetJData() const override { return ToJson(_data); }
    void SetData(const Json& data) override { _data = FromJson<Data>(data); }

private:
    void OnEnable() override { Roster<RandomEgg>::Join(*this); }
    void OnDisable() override;
    void Pay(CurrencyType currency, const BigInteger& amount);

    Data _data;
};

} // namespace Emberfold
