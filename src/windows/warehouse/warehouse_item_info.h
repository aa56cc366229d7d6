#pragma once

#include "engine/ui/widgets.h"
#include "foundation/prelude.h"
#include "foundation/widgets/text_args.h"
#include "server/records/resource.h"
#include "server/records/warehouse_item.h"
#include "state/catalogs/resources.h"

/// A stored resource's icon and amount, for a row or the detail panel to hold.
class WarehouseItemInfo {
public:
    Ref<ui::Image> _image, _background;
    /// Takes the whole part and the two decimals.
    Ref<TextArgs> _count;
    /// The resource's two ids; optional.
    Ref<ui::Text> _name;
    Ref<SceneObject> _emptyRoot;

    void Init(const WarehouseItem& item, const Resources& resources);
    void UpdateAmount(float amount) const;
    const ::Resource& Resource() const { return _resource; }

private:
    ::Resource _resource;
};
