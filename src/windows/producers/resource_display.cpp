/*
 * Fills in a resource's picture, name and amount from one warehouse item. Init draws what depends
 * on the item's id, then leaves the amount to OnUpdated, which runs through the subscription kept
 * in _sub.
 */
#include "windows/producers/resource_display.h"

#include "foundation/utility/string_extentions.h"
#include "foundation/utility/text_formatting.h"
#include "server/records/resource.h"
#include "state/client_catalogs/craft_category_catalog.h"
#include "state/client_catalogs/resource_icons.h"

void ResourceDisplay::Construct(std::shared_ptr<Resources> resources) {
    _resources = std::move(resources);
}

void ResourceDisplay::Init(const IUpdatable<WarehouseItem>& item) {
    // The same display is filled again for the next resource, so the former item is let go first;
    // otherwise its changes could still overwrite the count.
    _sub.Dispose();
    _sub = Follow(item, this, &ResourceDisplay::OnUpdated);

    const Resource& resource = _resources->Get(item.Current().itemId);
    const Sprite& icon = Global<ResourceIcons>()[resource];
    const std::string name = ResourceExtentions::GetName(resource);
    _image->SetSprite(icon);
    _background->SetColor(Global<CraftCategoryCatalog>()[resource.craftCategory].Color());
    _name->SetText(StringExtentions::FirstCharToUpper(name));
    _nameArg->SetArgs(icon.Name(), name);
}

void ResourceDisplay::OnUpdated(const WarehouseItem& item) {
    _count->SetText(TextFormatting::FormatXdotXX(item.amount, 70));
}
