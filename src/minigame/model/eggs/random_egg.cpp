/*
 * Draws the content of a surprise egg once and pays it out on a tap. Init stores the draw together
 * with the best dragon level and the income of that moment, so a later tap, even after a reload,
 * uses those values. Leaving the board in any way raises the shared signal.
 */
#include "minigame/model/eggs/random_egg.h"

#include "minigame/model/common/extentions.h"
#include "minigame/model/dragons/digger.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/money/currency.h"
#include "minigame/ui/effects/flying_currency.h"

namespace Emberfold {
namespace {

/// How far a surprise dragon stays below the best one on the board.
constexpr int kDragonLevelOffset = 2;

struct SurpriseEvents {
    Signal<> destroyed;
};

} // namespace

Signal<>& RandomEgg::Destroyed() {
    return Global<SurpriseEvents>().destroyed;
}

void RandomEgg::Init() {
    const Unit* drawn = MathExtentions::DrawWeighted(_chances, &Unit::Chance, "RandomEgg");
    _data = {drawn ? drawn->DropType : DropType::Dragon, Digger::MaxDiggerLevel(), Mine::GetTotalIncomePerSecond()};
}

void RandomEgg::Tap() {
    Crack();
    Random& random = Random::Shared();
    switch (_data.DropType) {
        case DropType::Dragon:
            // A best level of 6 gives Range(1, 5), so levels 1 to 4. Best levels up to 3 give
            // level 1.
            return Hatch(
                random.Range(1, std::max(_data.MaxDragonLevel, 1 + kDragonLevelOffset) - kDragonLevelOffset + 1));
        case DropType::Gold:
            return Pay(CurrencyType::Gold, _data.TotalIncomePerSecond * random.Range(_minGold, _maxGold));
        case DropType::Scales: return Pay(CurrencyType::Scales, random.Range(_minScales, _maxScales));
    }
}

void RandomEgg::OnDisable() {
    Roster<RandomEgg>::Leave(*this);
    // Sent after leaving the roster, so a listener that reads Total no longer counts this egg.
    Destroyed()();
}

void RandomEgg::Pay(CurrencyType currency, const BigInteger& amount) {
    Currency::AddTo(currency, amount);
    FlyingCurrency::Spawn(Node(), currency, _currencyCount);
}

} // namespace Emberfold
