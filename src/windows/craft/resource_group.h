#pragma once

#include "foundation/prelude.h"
#include "server/records/building.h"
#include "state/catalogs/buildings.h"
#include "state/catalogs/constants.h"
#include "state/catalogs/resources.h"
#include "windows/craft/resource_group_expanded_unit.h"
#include "windows/recipes/live_items.h"
#include "windows/recipes/recipe_book.h"

class ExtendedReceipt;
class ResourceGroupUnit;

/// A building's recipes as tiles. The panel is open exactly while one of them is selected.
class ResourceGroup : public Component {
public:
    std::vector<Ref<ResourceGroupUnit>> _units;
    Ref<ResourceGroupExpandedUnit> _expandedUnit;

    /// `warehouse` must have an item for every resource.
    void Init(UnitPtr<Building> building, LiveItems warehouse, ResourceGroupExpandedUnit::OnCraft onCraftClicked);
    void Reduce();

private:
    void Construct(std::shared_ptr<Buildings> buildings, std::shared_ptr<Resources> resources,
                   std::shared_ptr<Constants> constants);
    INJECT(Construct);
    void OnDestroy() override { _sub.Dispose(); }
    void OnUnitClicked(ResourceGroupUnit& unit);

    RecipeBook _book;
    UnitPtr<Building> _building;
    LiveItems _warehouse;
    std::vector<std::shared_ptr<ExtendedReceipt>> _receipts;
    Ref<ResourceGroupUnit> _selected;
    Subscription _sub;
};
