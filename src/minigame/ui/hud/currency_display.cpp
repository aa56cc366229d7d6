/*
 * Runs a shown number towards a currency's value: enabling jumps straight to it, and later updates
 * close the gap in steps.
 */
#include "minigame/ui/hud/currency_display.h"

#include "minigame/model/common/extentions.h"
#include "minigame/model/money/currency.h"

namespace Emberfold::UI {

void CurrencyDisplay::OnEnable() {
    if (const auto currency = Currency::Get(_currencyType)) Show(currency->Value());
}

void CurrencyDisplay::OnUpdate() {
    const auto currency = Currency::Get(_currencyType);
    if (!currency || currency->Value() == _smoothedValue) return;

    const BigInteger diff = currency->Value() - _smoothedValue;
    const BigInteger perMs = std::max(_smoothedValue, currency->Value()) / (diff > 0 ? _incomeSmooth : _outcomeSmooth);
    // The gap is at least 1 here, so the bounds are in order. Counting from 0 to 5000 with a
    // divisor of 1000 gives 5 per millisecond, or 80 in a 16 ms frame.
    const BigInteger step = std::clamp<BigInteger>(perMs * RoundToInt(Time::Delta() * 1000), 1, diff.Abs());
    Show(_smoothedValue + step * diff.Sign());
}

void CurrencyDisplay::Show(BigInteger value) {
    _smoothedValue = std::move(value);
    _text->SetText(BigIntegerExtentions::Format(_smoothedValue));
}

} // namespace Emberfold::UI
