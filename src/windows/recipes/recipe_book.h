#pragma once

#include "foundation/prelude.h"
#include "server/records/building.h"
#include "server/records/resource.h"
#include "state/catalogs/buildings.h"
#include "state/catalogs/constants.h"
#include "state/catalogs/resources.h"
#include "windows/recipes/extended_receipt.h"
#include "windows/recipes/live_items.h"

class CraftNeed;

/// The three catalogs from which a window works out a building's recipes.
struct RecipeBook {
    std::shared_ptr<Buildings> buildings;
    std::shared_ptr<Resources> resources;
    std::shared_ptr<Constants> constants;

    /// Up to date with the building as it is now.
    std::shared_ptr<ExtendedReceipt> Receipt(const Building& building, const Craft::Recipe& recipe, int index) const;
    /// In the order of its recipes; none for a building that does not craft.
    std::vector<std::shared_ptr<ExtendedReceipt>> Receipts(const Building& building) const;
    std::shared_ptr<CraftNeed> Need(const UnitPtr<Building>& building, ReceiptPtr receipt,
                                    const LiveItems& warehouse) const;
};
