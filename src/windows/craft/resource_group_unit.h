/*
 * Declares a recipe tile whose look follows from two inputs, whether its receipt is open and
 * whether it is selected. The owner sets the selection through Select and Unexpand, and keeps it
 * to one tile; the tile does not know its siblings.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "foundation/prelude.h"
#include "foundation/widgets/localized_text_args.h"
#include "state/catalogs/resources.h"
#include "windows/recipes/extended_receipt.h"
#include "windows/recipes/ingredient_units.h"
#include "windows/recipes/live_items.h"

/// The tile of one recipe.
class ResourceGroupUnit : public Component {
public:
    // Exactly one holds at a time. Selected implies an open recipe.
    enum class State { Locked, Active, Selected };

    // The first covers the whole tile and is switched by Init and Disable; the others follow the
    // state.
    Ref<SceneObject> _root, _lockedRoot, _activeRoot, _innerUnitsRoot, _selectedRoot;
    Ref<LocalizedTextArgs> _level;
    Ref<ui::Text> _name;
    Ref<ui::Image> _icon, _background;
    Ref<ui::Button> _select;
    ResourceGroupInnerUnits _innerUnits;

    void Init(ReceiptPtr receipt, const LiveItems& warehouse, std::function<void(ResourceGroupUnit&)> onClicked);
    void Disable();
    void Select() { SetSelected(true); }
    void Unexpand() { SetSelected(false); }

    const ReceiptPtr& Receipt() const { return _receipt; }
    // Depends on its arguments alone, so it can be called without a tile.
    static State CalculateState(bool unlocked, bool selected);

private:
    void Construct(std::shared_ptr<Resources> resources);
    INJECT(Construct);
    void OnDestroy() override { _sub.Dispose(); }
    void SetSelected(bool selected);
    void UpdateInfo();
    void SetState(State state);

    std::shared_ptr<Resources> _resources;
    // Null until Init, and Receipt() hands it out as it is.
    ReceiptPtr _receipt;
    // Kept apart from the state, so that it survives a receipt update.
    bool _selected = false;
    Subscription _sub;
};
