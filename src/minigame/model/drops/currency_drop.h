#pragma once

#include "minigame/model/drops/drop.h"
#include "minigame/model/money/currency_type.h"
#include "minigame/ui/effects/particle_effect.h"

namespace Emberfold {

/// A coin, scales or a crystal. Its worth is fixed when it drops.
class CurrencyDrop final : public Drop, public IDatable, public IConsumable {
public:
    struct Data {
        BigInteger Amount;
        JSON_FIELDS(Data, Amount)
    };

    CurrencyType _currencyType{};
    bool _fixedReward = false;
    int _fixedAmount = 5;
    /// Otherwise it is worth this many seconds of income for each level of the broken piece.
    int _dynamicTotalIncomeCounter = 5;
    ParticleEffectType _particleEffect{};
    int _flyingCount = 10;

    const BigInteger& Amount() const { return _amount; }
    void Init(int level) override;
    void Consume() override;

    std::string_view GetType() const override { return "CurrencyDrop"; }
    Json GetJData() const override { return ToJson(Data{_amount}); }
    void SetData(const Json& data) override { _amount = FromJson<Data>(data).Amount; }

private:
    BigInteger _amount;
};

} // namespace Emberfold
