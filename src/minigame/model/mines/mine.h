#pragma once

#include "minigame/model/board/cell_object.h"
#include "minigame/model/cards/card_data.h"
#include "minigame/model/clock/executor.h"
#include "minigame/model/lootboxes/lootbox_type.h"

namespace Emberfold {

/// A bastion. Once activated it earns gold by the cycle, to be claimed by hand until it is automated.
class Mine final : public CellObjectComponent, public IExecutable, public IDatable, public ILevelable {
public:
    struct Data {
        Emberfold::CardSignature CardSignature;
        int RequriedCardLevel = 0;
        bool Activated = false;
        bool Automated = false;
        int Level = 1;
        BigInteger IncomeProgress;
        /// Older saves lack it.
        LootboxType Lootbox = LootboxType::Wooden;
        JSON_FIELDS(Data, CardSignature, RequriedCardLevel, Activated, Automated, Level, IncomeProgress, Lootbox)
    };

    /// The levels that the gold at hand buys, up to the next tenth one.
    struct LevelUps {
        int Count = 0;
        BigInteger Price;
    };

    static const std::vector<Ref<Mine>>& All() { return Roster<Mine>::All(); }
    static bool IsAllActive();
    static bool IsAllActiveBefore(Vec3 position);
    static int GetActivatedCount();
    static bool ContainsOrder(Emberfold::CardType order);
    /// Counts bastions that are not activated too, but none whose cycle is under a second.
    static BigInteger GetTotalIncomePerSecond();

    /// What it starts with, until a saved record replaces it.
    Data _data;
    /// The den, which takes hourglasses.
    bool _main = false;
    /// The scales paid at every tenth level, both ends included.
    int _minScalesPerBigLevel = 1, _maxScalesPerBigLevel = 5;

    /// The opening tutorial freezes production with it.
    bool ForceStop = false;
    /// Something that its views show has changed.
    Signal<> Updated;

    Emberfold::CardSignature CardSignature() const { return _data.CardSignature; }
    Emberfold::CardType CardType() const { return _data.CardSignature.CardType; }
    /// The level of its order's card that automating takes.
    int RequriedCardLevel() const { return _data.RequriedCardLevel; }
    /// The chest that activating it gives.
    Emberfold::LootboxType LootboxType() const { return _data.Lootbox; }
    bool Activated() const { return _data.Activated; }
    bool Automated() const { return _data.Automated; }
    bool Main() const { return _main; }

    /// As a side castle leaves it: level 1 and not activated.
    void Init(Emberfold::CardSignature signature, int cardLevel, Emberfold::LootboxType lootbox);
    void Activate();
    void Automate();

    int CycleTimeMS() const;
    BigInteger StartMoneyPerCycle() const;
    /// A cycle's gold.
    BigInteger GetIncome() const;
    float GetIncomeProgress() const;
    bool CanClaim() const { return !_data.Automated && _data.IncomeProgress >= CycleTimeMS(); }
    void Claim();

    BigInteger StartUpgradePrice() const;
    /// Of going from this level to the next.
    BigInteger GetLevelUpPrice(int level) const;
    BigInteger GetLevelUpPrice() const { return GetLevelUpPrice(_data.Level); }
    bool CanLevelUp() const;
    /// One level, without the scales of a tenth one.
    void LevelUp();
    LevelUps GetPossibleLevelUpsPrice() const;
    /// Returns the scales that it earned.
    int LevelUpMany();
    /// Towards the next doubling.
    float GetLevelProgress() const;

    int GetLevel() const override { return _data.Level; }
    void SetLevel(int level) override { _data.Level = level; }

    /// A bastion never cuts the clock's step short.
    BigInteger GetTimeLeft() const override { return std::numeric_limits<int>::max(); }
    void Execute(const BigInteger& time) override;

    std::string_view GetType() const override { return "Mine"; }
    Json GetJData() const override { return ToJson(_data); }
    void SetData(const Json& data) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Publish();
};

} // namespace Emberfold
