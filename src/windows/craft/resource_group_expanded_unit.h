/*
 * Declares the recipe panel, which its owner drives through Init, then any number of Expand and
 * Reduce calls. The public widget fields are filled by the window's template before use, and the
 * private ones by injection, Init and Expand.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "foundation/objects/animation_container.h"
#include "foundation/prelude.h"
#include "server/records/warehouse_item.h"
#include "state/catalogs/resources.h"
#include "windows/craft/craft_buttons.h"
#include "windows/recipes/extended_receipt.h"
#include "windows/recipes/ingredient_units.h"
#include "windows/recipes/live_items.h"

class WindowsManager;

/// The chosen recipe: what it takes, what it yields, and the buttons that craft it.
class ResourceGroupExpandedUnit : public Component {
public:
    using OnCraft = std::function<void(int resourceId, float amount)>;

    Ref<ui::Button> _hide;
    // Each of them shows the product's icon.
    std::vector<Ref<ui::Image>> _icons;
    // In order: the product's stock, its name, and what the recipe yields.
    Ref<ui::Text> _currentAmount, _name, _amount;
    ResourceGroupInnerUnits _reqs;
    Ref<CraftButtons> _crafts;
    AnimationContainer _expand, _reduce;

    /// Leaves the panel closed.
    void Init(std::function<void()> onTryReduce, OnCraft onTryCraft, std::shared_ptr<Resources> resources,
              LiveItems warehouse);
    /// `item` is the product's.
    void Expand(const ReceiptPtr& receipt, const IUpdatable<WarehouseItem>& item, const CraftButton::Need& craftNeed);
    // Stops the craft buttons and the live updates; the receipt stays in place.
    void Reduce();

private:
    void Construct(std::shared_ptr<WindowsManager> windows);
    INJECT(Construct);
    void OnDestroy() override { _subs.TryDispose(); }
    void UpdateYield();
    void OnTryCraft(float amount);
    void ResourceClicked(int resourceId);

    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<Resources> _resources;
    LiveItems _warehouse;
    OnCraft _onTryCraft;
    // Null until the first Expand.
    ReceiptPtr _receipt;
    // Guards the two animations, so that each plays only on a real change between open and closed.
    bool _expanded = false;
    // Belong to the recipe on show: replaced by Expand, dropped by Reduce and on destruction.
    Subscriptions _subs;
};
