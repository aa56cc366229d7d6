#pragma once

#include "minigame/model/store/purchaser.h"
#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

namespace UI::Windows {

/// The special offer. It closes when its product has been bought, from wherever.
class OfferWindow final : public FeatureWindow<OfferWindow> {
public:
    Ref<ui::Button> _buy;
    Ref<ui::Text> _price;
    IAPID _IAPID{};

    /// The price shows whenever the store names one, else "Loading..."; the button answers only while the product
    /// can be bought.
    void Init();

private:
    /// Only while enabled does it follow the store; enabled again, it refreshes.
    void OnEnable() override;
    void OnDisable() override;

    bool _initialized = false;
};

} // namespace UI::Windows
} // namespace Emberfold
