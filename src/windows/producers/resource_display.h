#pragma once

#include "engine/ui/widgets.h"
#include "foundation/prelude.h"
#include "foundation/widgets/localized_text_args.h"
#include "server/records/warehouse_item.h"
#include "state/catalogs/resources.h"

/// A resource's picture and name, and how much of it the player holds.
class ResourceDisplay : public Component {
public:
    Ref<ui::Image> _image, _background;
    Ref<ui::Text> _name, _count;
    /// Takes the icon and the name.
    Ref<LocalizedTextArgs> _nameArg;

    void Init(const IUpdatable<WarehouseItem>& item);

private:
    void Construct(std::shared_ptr<Resources> resources);
    INJECT(Construct);
    void OnDestroy() override { _sub.Dispose(); }
    void OnUpdated(const WarehouseItem& item);

    std::shared_ptr<Resources> _resources;
    Subscription _sub;
};
