#pragma once

#include "engine/ui/text.h"
#include "foundation/prelude.h"

namespace IAP {
class StorePurchaser;
}

/// A store price, beside what it would be without the sale.
class IAPButton : public Component {
public:
    Ref<SceneObject> _root;
    Ref<ui::Text> _price;
    /// Both optional.
    Ref<ui::Text> _oldPrice, _sale;
    float _salePercent = 50;

    /// Hidden for an empty sku.
    void Init(std::string_view sku);

private:
    void Construct(std::shared_ptr<IAP::StorePurchaser> purchaser) { _purchaser = std::move(purchaser); }
    INJECT(Construct);

    std::shared_ptr<IAP::StorePurchaser> _purchaser;
};
