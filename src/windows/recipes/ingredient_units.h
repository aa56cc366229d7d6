#pragma once

#include "engine/ui/widgets.h"
#include "foundation/prelude.h"
#include "server/records/resource.h"
#include "server/records/warehouse_item.h"
#include "state/catalogs/resources.h"
#include "windows/recipes/live_items.h"

/// One ingredient, marked by whether enough of it is stored.
class ResouceGroupInnerUnit : public Component {
public:
    using OnClicked = std::function<void(int resourceId)>;

    Ref<ui::Image> _image, _statusMarker;
    Color _activeColor, _notEnoughColor;
    /// Optional.
    Ref<ui::Button> _button;

    void Init(const IUpdatable<WarehouseItem>& item, float neededAmount, const OnClicked& onClicked);
    /// For a resource that the warehouse has no item for.
    void Init(int resourceId, float neededAmount);

protected:
    float NeededAmount() const { return _neededAmount; }
    Color CurrentColor() const { return _statusMarker->GetColor(); }
    virtual void OnItemUpdated(const WarehouseItem&) {}

private:
    void OnDestroy() override { _sub.Dispose(); }
    void Draw(const WarehouseItem& item);

    float _neededAmount = 0;
    Subscription _sub;
};

/// With "stored/needed".
class ResouceGroupInnerTextUnit final : public ResouceGroupInnerUnit {
public:
    Ref<ui::Text> _amount;
    bool _colorAmount = true;

private:
    void OnItemUpdated(const WarehouseItem& item) override;
};

/// A recipe's ingredients, as far as there are units for them.
struct ResourceGroupInnerUnits {
    std::vector<Ref<ResouceGroupInnerUnit>> _innerUnits;

    void Init(const ResourceAmounts& reqs, const Resources& resources, const LiveItems& warehouse,
              const ResouceGroupInnerUnit::OnClicked& onResourceClicked = nullptr) const;
};
