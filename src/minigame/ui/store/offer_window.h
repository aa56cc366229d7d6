#pragma once

#include "minigame/model/store/purchaser.h"
#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

/// Makes the button buy a product and the text show its price, or "Loading..." while the store does not offer it.
void BindPurchase(IAPID product, ui::Button& button, ui::Text& price);

namespace UI::Windows {

/// The special offer. It closes when its product has been bought, from wherever.
class OfferWindow final : public FeatureWindow<OfferWindow> {
public:
    Ref<ui::Button> _buy;
    Ref<ui::Text> _price;
    IAPID _IAPID{};

    void Init() { BindPurchase(_IAPID, *_buy, *_price); }

private:
    void OnEnable() override;
};

} // namespace UI::Windows
} // namespace Emberfold
