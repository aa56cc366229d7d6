/*
 * Puts a resource's icon and amount on screen, either once from given values or continuously from
 * a warehouse item. Every Init ends in Show, so the rounding is the same for all of them.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/prelude.h"
#include "foundation/utility/text_formatting.h"
#include "server/records/warehouse_item.h"
#include "state/client_catalogs/resource_icons.h"

/// A resource's icon and an amount, rounded up.
class ResourceAmountUnit : public Component {
public:
    Ref<ui::Image> _image;
    Ref<ui::Text> _amount;

    /// By text id.
    void Init(const std::string& resource, float amount) {
        Show(Global<ResourceIcons>().GetByResourceStringId(resource), amount);
    }
    void Init(int resourceId, float amount) { Show(Global<ResourceIcons>()[resourceId], amount); }

private:
    void Show(Sprite icon, float amount) {
        _image->SetSprite(std::move(icon));
        // Rounding up keeps a small remainder visible: 0.2 shows as 1, while 3 stays 3.
        _amount->SetText(TextFormatting::FormatWhole(std::ceil(amount)));
    }
};

/// Follows how much of one item the warehouse holds.
class UpdatableResourceAmountUnit : public ResourceAmountUnit {
public:
    using ResourceAmountUnit::Init;
    // This overload would hide the inherited ones but for the using line above, and the callback
    // needs the one that takes an id. A new call replaces the item followed before.
    void Init(const IUpdatable<WarehouseItem>& item) {
        _sub.Dispose();
        _sub = Follow(item, this, [this](const WarehouseItem& held) { Init(held.itemId, held.amount); });
    }

private:
    void OnDestroy() override { _sub.Dispose(); }

    Subscription _sub;
};
