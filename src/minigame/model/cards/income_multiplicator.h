#pragma once

#include "engine/prelude.h"

namespace Emberfold::IncomeMultiplicator {

// The booster that doubles every bastion's income for a while. Times are milliseconds.

BigInteger GetTimeLeft();
/// 2 while it runs, else 1.
int Multiplicator();
/// Extends it from now or from its end, whichever is later.
void AddTime(const BigInteger& time);

} // namespace Emberfold::IncomeMultiplicator
