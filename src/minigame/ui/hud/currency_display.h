#pragma once

#include "engine/ui/text.h"
#include "minigame/model/money/currency_type.h"

namespace Emberfold::UI {

/// A counter that runs towards a currency's value and never passes it.
class CurrencyDisplay final : public Component {
public:
    Ref<ui::Text> _text;
    CurrencyType _currencyType{};
    /// Roughly the milliseconds it takes to count the whole amount up, or down.
    int _incomeSmooth = 2, _outcomeSmooth = 2;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Show(BigInteger value);

    BigInteger _smoothedValue;
};

} // namespace Emberfold::UI
