#pragma once

#include "engine/ui/widgets.h"
#include "foundation/containers/inspector_dictionary.h"
#include "state/market/market_good.h"
#include "windows/displays/resource_price.h"

namespace IAP {
class StorePurchaser;
}

using OnGoodClicked = std::function<void(MarketGoodPtr)>;

/// The price and the purchase button of a market tile.
class MarketPriceDisplay : public Component {
public:
    static constexpr float _purchasedAlpha = 0.6f;

    InspectorDictionary<MarketPrice::Type, Ref<SceneObject>> _roots;
    Ref<ui::Text> _external;
    Ref<ResourcePrice> _internal;
    Ref<ui::Button> _purchase;
    /// Optional: what fades when the good is sold out.
    Ref<ui::Box> _canvasGroup;

    void Init(MarketGoodPtr good, OnGoodClicked onClicked);

private:
    void Construct(std::shared_ptr<IAP::StorePurchaser> store) { _store = std::move(store); }
    INJECT(Construct);

    std::shared_ptr<IAP::StorePurchaser> _store;
};
