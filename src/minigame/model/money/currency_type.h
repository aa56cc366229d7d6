/*
 * Defines the currencies as a Boost described enum and maps them to icons, the last branch serving
 * Crystals.
 */
#pragma once

#include "engine/prelude.h"

namespace Emberfold {

namespace Money {
BOOST_DEFINE_ENUM_CLASS(CurrencyType, Gold, Scales, Crystals)
}
using Money::CurrencyType;

inline Sprite IconOf(CurrencyType type) {
    return type == CurrencyType::Gold ? "🪙" : type == CurrencyType::Scales ? "emberfold/art/scale.svg" : "💎";
}

} // namespace Emberfold
