#include "windows/warehouse/warehouse_item_info.h"

#include "foundation/utility/text_formatting.h"
#include "state/client_catalogs/craft_category_catalog.h"
#include "state/client_catalogs/resource_icons.h"

void WarehouseItemInfo::Init(const WarehouseItem& item, const Resources& resources) {
    _resource = resources.Get(item.itemId);
    const auto& look = Global<CraftCategoryCatalog>()[_resource.craftCategory];
    if (_name) _name->SetText(Format("{0} {1}", _resource.tId, _resource.id));
    _image->SetSprite(Global<ResourceIcons>()[_resource]);
    _background->SetSprite(look.WarehouseBackground());
    _count->Node().Get<ui::Text>()->SetColor(look.TextColor());
    UpdateAmount(item.amount);
}

void WarehouseItemInfo::UpdateAmount(float amount) const {
    // Rounded as one number, so that 7.999 carries into 8.00. The sign is written out, since a whole part of 0
    // cannot carry it. In doubles, which hold a float's hundredths exactly however large it is.
    const double hundredths = engine::RoundHalfEven(double{amount} * 100), size = std::abs(hundredths);
    const double whole = std::floor(size / 100);
    _count->SetArgs((hundredths < 0 ? "-" : "") + TextFormatting::FormatWhole(whole),
                    ToText(TruncateToInt(size - whole * 100), "00"));
    _emptyRoot->SetActive(amount <= 0);
}
