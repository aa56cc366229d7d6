/*
 * Stores nothing but the booster's end timestamp; the time left, and from it the factor, is worked
 * out from the clock on each call.
 */
#include "minigame/model/cards/income_multiplicator.h"

#include "minigame/model/common/time_alt.h"
#include "minigame/model/save/override_prefs.h"

namespace Emberfold::IncomeMultiplicator {
namespace {

constexpr int kDefaultMultiplicator = 1;
constexpr int kActiveMultiplicator = 2;

OverridePrefs<BigInteger> EndTimestamp() {
    return OverridePrefs<BigInteger>("IncomeMultiplicator_endTimestamp");
}

} // namespace

BigInteger GetTimeLeft() {
    return std::max<BigInteger>(EndTimestamp().Value() - TimeAlt::Time(), 0);
}

int Multiplicator() {
    return GetTimeLeft() > 0 ? kActiveMultiplicator : kDefaultMultiplicator;
}

// With 5,000 ms left, adding 10,000 ends it 15,000 ms from now; once expired, 0 is left.
void AddTime(const BigInteger& time) {
    EndTimestamp().SetValue(GetTimeLeft() + time + TimeAlt::Time());
}

} // namespace Emberfold::IncomeMultiplicator
