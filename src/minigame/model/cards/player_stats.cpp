/*
 * Builds a whole set of numbers from defaults, lets the owned cards and then the gates change it,
 * and puts it in place of the old set. The getters derive their results from that set on each
 * call, and income also reads the level and the booster then, so neither needs a recalculation.
 */
#include "minigame/model/cards/player_stats.h"

#include "minigame/model/cards/card_catalog.h"
#include "minigame/model/cards/income_multiplicator.h"
#include "minigame/model/game.h"
#include "minigame/model/gates/gate_stats.h"
#include "minigame/model/tables/level_variables.h"
#include "minigame/model/tables/stat_catalogs.h"

namespace Emberfold {

std::map<CardType, OrderStat> PlayerStats::Data::DefaultOrders() {
    const OrderStat greatOrder{1'536'000, 183'574, 60};
    return {
        {CardType::StartingWillageIncome, {3, 50, 2}},   {CardType::CrowOrderIncome, {400, 360, 8}},
        {CardType::DeerOrderIncome, {6'000, 2'900, 15}}, {CardType::BadgerOrderIncome, {96'000, 22'946, 30}},
        {CardType::FrogOrderIncome, greatOrder},         {CardType::BullOrderIncome, greatOrder},
        {CardType::SnakeOrderIncome, greatOrder},        {CardType::KrakenOrderIncome, greatOrder},
        {CardType::WhaleOrderIncome, greatOrder},
    };
}

// Starts from fresh defaults each time, so bonuses do not pile up over repeated runs. An owned
// card that the catalog does not know is skipped.
void PlayerStats::Recalculate() {
    Data data;
    for (const CardData& owned : _cardsInventory->GetData()) {
        if (const auto card = CardCatalog::Instance().Get(owned.Signature)) card->ModificatePlayerStats(data, owned);
    }
    _gateStats->ModificatePlayerStats(data);
    _data = std::move(data);
}

BigInteger PlayerStats::GetMineIncome(CardType order) const {
    const OrderStat* stat = FindOrder(order);
    if (!stat) return 1;
    return stat->StartIncome * LevelVariables::Instance().GetIdleIncomeCounter(Game::CurrentLevelIndex()) *
           _data.AllMinesIncomeCounter * IncomeMultiplicator::Multiplicator();
}

BigInteger PlayerStats::GetMineUpgradePrice(CardType order) const {
    const OrderStat* stat = FindOrder(order);
    return stat ? stat->UpgradePrice : 1;
}

int PlayerStats::GetMineCycleTimeMS(CardType order) const {
    const OrderStat* stat = FindOrder(order);
    if (!stat) return 1000;
    // Multiplies before dividing, so that whole-number division keeps the milliseconds: 2 s at 50
    // percent is 2 * 50 * 1000 / 100 = 1000.
    return stat->CycleTimeSec * std::max(_data.MinesDurationPercent, Data::MinimalMinesDurationPercent) * 1000 / 100;
}

BigInteger PlayerStats::GetPrincessDamage(CardType type) const {
    const auto found = _data.PrincessDamage.find(type);
    return (found == _data.PrincessDamage.end() ? Data::DefaultPrincessDamage : found->second) * Constants::UnitHealth;
}

// Calculates once by hand, as cards that were loaded earlier raise no further signal.
void PlayerStats::OnEnable() {
    _cardsInventory->Changed.Add(this, &PlayerStats::Recalculate);
    Recalculate();
}

// The pointer leads into _data, so it must not be kept across Recalculate, which replaces the map.
const OrderStat* PlayerStats::FindOrder(CardType order) const {
    const auto found = _data.OrderStats.find(order);
    return found == _data.OrderStats.end() ? nullptr : &found->second;
}

} // namespace Emberfold
