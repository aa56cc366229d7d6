#pragma once

#include "foundation/prelude.h"
#include "server/records/building.h"
#include "server/records/resource.h"
#include "server/records/warehouse_item.h"
#include "windows/recipes/extended_receipt.h"
#include "windows/recipes/live_items.h"

class IReadOnlyCraftNeed {
public:
    virtual ~IReadOnlyCraftNeed() = default;

    virtual int ResourceId() const = 0;
    virtual int BuildingId() const = 0;
    /// Rounded up.
    virtual int GetNeededEnergy(int craftsCount) const = 0;
    virtual int GetCurrentEnergy() const = 0;
    /// What both the ingredients and the energy allow.
    virtual int GetMaxCraftCount() const = 0;
};

/// What crafting one recipe in one building takes, worked out afresh at every call.
class CraftNeed final : public IReadOnlyCraftNeed {
public:
    /// Throws unless `warehouse` has an item for every ingredient.
    CraftNeed(UnitPtr<Building> building, int maxEnergy, float energyPerSec, ReceiptPtr receipt,
              const LiveItems& warehouse, const std::vector<Resource>& resources);

    int ResourceId() const override { return _receipt->ResourceId(); }
    int BuildingId() const override { return _building->Current().buildingId; }
    int GetNeededEnergy(int craftsCount) const override;
    int GetCurrentEnergy() const override;
    int GetMaxCraftCount() const override;
    int GetMaxCraftCountByResources() const;
    int GetMaxCraftCountByEnergy() const;

private:
    struct Ingredient {
        UnitPtr<WarehouseItem> item;
        float count = 0;
    };

    UnitPtr<Building> _building;
    int _maxEnergy;
    float _energyPerSec;
    ReceiptPtr _receipt;
    /// By resource id. An ingredient that is listed twice is needed twice.
    std::unordered_map<int, Ingredient> _warehouse;
};
