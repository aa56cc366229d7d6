/*
 * Runs a bastion's economy: Execute turns the clock's milliseconds into progress, and a full cycle
 * into gold, through Claim or, once automated, directly. PlayerStats gives the cycle time and the
 * base income and price by card type, and the level scales income and price here. Player actions
 * that change the record end in Publish, which raises DataUpdated and then Updated, while Init,
 * SetData and a filled manual cycle raise Updated alone. The static queries read the roster that
 * OnEnable and OnDisable maintain.
 */
#include "minigame/model/mines/mine.h"

#include "minigame/model/cards/player_stats.h"
#include "minigame/model/common/extentions.h"
#include "minigame/model/money/currency.h"

namespace Emberfold {
namespace {

using BigIntegerExtentions::Power;

constexpr int kBigLevelStep = 10;
/// Each level costs 30/21 of the one before.
constexpr int kLevelUpPriceCounter = 30;
constexpr int kLevelUpPriceDiwider = 21;

} // namespace

bool Mine::IsAllActive() {
    return GetActivatedCount() == Roster<Mine>::Count();
}

bool Mine::IsAllActiveBefore(Vec3 position) {
    // A mine at exactly this z counts as before it, and with no mine there the answer is true.
    return !Roster<Mine>::Any(
        [&](const Mine& mine) { return !mine.Activated() && mine.Node().Position().z <= position.z; });
}

int Mine::GetActivatedCount() {
    return static_cast<int>(std::ranges::count_if(All(), [](const auto& mine) { return mine->Activated(); }));
}

bool Mine::ContainsOrder(Emberfold::CardType order) {
    return Roster<Mine>::Any([&](const Mine& mine) { return mine.CardType() == order; });
}

BigInteger Mine::GetTotalIncomePerSecond() {
    BigInteger total;
    for (const auto& mine : All()) {
        // The cycle is cut to whole seconds: one of 2500 ms counts as 2 s, so an income of 100
        // adds 50. The test for zero also guards the division.
        if (const int seconds = mine->CycleTimeMS() / 1000; seconds > 0) total += mine->GetIncome() / seconds;
    }
    return total;
}

void Mine::Init(Emberfold::CardSignature signature, int cardLevel, Emberfold::LootboxType lootbox) {
    _data = {.CardSignature = signature, .RequriedCardLevel = cardLevel, .Lootbox = lootbox};
    Updated();
}

void Mine::Activate() {
    // The exchange returns the old flag, so a repeated call publishes nothing.
    if (!std::exchange(_data.Activated, true)) Publish();
}

void Mine::Automate() {
    if (!std::exchange(_data.Automated, true)) Publish();
}

int Mine::CycleTimeMS() const {
    return PlayerStats::Instance()->GetMineCycleTimeMS(CardType());
}

BigInteger Mine::StartMoneyPerCycle() const {
    return PlayerStats::Instance()->GetMineIncome(CardType());
}

BigInteger Mine::GetIncome() const {
    // Income doubles at each tenth level: with a base of 100, level 9 gives 900 and level 10 gives
    // 100 * 10 * 2 = 2000.
    return StartMoneyPerCycle() * _data.Level * Power(2, _data.Level / kBigLevelStep);
}

float Mine::GetIncomeProgress() const {
    return _data.IncomeProgress.ToFloat() / static_cast<float>(CycleTimeMS());
}

void Mine::Claim() {
    if (!CanClaim()) return;
    _data.IncomeProgress = 0;
    Currency::AddTo(CurrencyType::Gold, GetIncome());
    Publish();
}

BigInteger Mine::StartUpgradePrice() const {
    return PlayerStats::Instance()->GetMineUpgradePrice(CardType());
}

BigInteger Mine::GetLevelUpPrice(int level) const {
    // Multiplying before dividing rounds once, at the end: from a start price of 100, level 2
    // costs 100 * 900 / 441 = 204.
    return StartUpgradePrice() * Power(kLevelUpPriceCounter, level) / Power(kLevelUpPriceDiwider, level);
}

bool Mine::CanLevelUp() const {
    const auto gold = Currency::Get(CurrencyType::Gold);
    return gold && gold->CanRemove(GetLevelUpPrice());
}

void Mine::LevelUp() {
    if (!CanLevelUp()) return;
    // The price is read from the current level, so it has to be paid before the level rises.
    Currency::Get(CurrencyType::Gold)->Remove(GetLevelUpPrice());
    ++_data.Level;
    Publish();
}

Mine::LevelUps Mine::GetPossibleLevelUpsPrice() const {
    LevelUps ups;
    const auto gold = Currency::Get(CurrencyType::Gold);
    // At level 17 this tries up to 3 levels, at level 20 up to 10. A level is added when the gold
    // covers the sum of all prices so far, not just its own.
    while (gold && ups.Count < kBigLevelStep - _data.Level % kBigLevelStep) {
        const BigInteger price = ups.Price + GetLevelUpPrice(_data.Level + ups.Count);
        if (!gold->CanRemove(price)) break;
        ups = {ups.Count + 1, price};
    }
    return ups;
}

int Mine::LevelUpMany() {
    const LevelUps ups = GetPossibleLevelUpsPrice();
    if (ups.Count == 0) return 0;
    Currency::Get(CurrencyType::Gold)->Remove(ups.Price);
    _data.Level += ups.Count;

    int scales = 0;
    // A purchase stops at the next multiple of ten at the latest, so it can earn one payment of
    // scales at most.
    if (_data.Level % kBigLevelStep == 0) {
        scales = Random::Shared().Range(_minScalesPerBigLevel, _maxScalesPerBigLevel + 1);
        Currency::AddTo(CurrencyType::Scales, scales);
    }
    Publish();
    return scales;
}

float Mine::GetLevelProgress() const {
    return static_cast<float>(_data.Level % kBigLevelStep) / kBigLevelStep;
}

void Mine::Execute(const BigInteger& time) {
    if (!_data.Activated || CanClaim() || ForceStop) return;
    BigInteger& progress = _data.IncomeProgress;
    progress += time;
    const int cycle = CycleTimeMS();
    // A manual mine is held at one full cycle until Claim: with a cycle of 4000, progress 3900 and
    // a step of 500, it stops at 4000 and the other 400 are dropped.
    if (!_data.Automated && progress >= cycle) {
        progress = cycle;
        Updated();
    } else if (progress > cycle) {
        // One long step may hold several cycles: progress 9500 with a cycle of 4000 pays two
        // incomes and keeps 1500. Progress of exactly one cycle is paid at a later step.
        const BigInteger cycles = progress / cycle;
        progress %= cycle;
        Currency::AddTo(CurrencyType::Gold, cycles * GetIncome());
    }
}

void Mine::SetData(const Json& data) {
    _data = FromJson<Data>(data);
    Updated();
}

void Mine::OnEnable() {
    Roster<Mine>::Join(*this);
    Executor::Add(this);
}

void Mine::OnDisable() {
    Executor::Remove(this);
    Roster<Mine>::Leave(*this);
}

void Mine::Publish() {
    DataUpdated();
    Updated();
}

} // namespace Emberfold
