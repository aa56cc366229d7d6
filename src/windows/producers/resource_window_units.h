/*
 * Declares the list of producers inside the resource window. The window calls Init for each
 * resource and then asks Empty whether to show the promotion instead. The list keeps the resource
 * and the history for clicks on ingredients, and its own view of what the player holds for the
 * units and the ingredients.
 */
#pragma once

#include "foundation/pools/fabric.h"
#include "foundation/pools/object_pool.h"
#include "foundation/prelude.h"
#include "server/records/building.h"
#include "state/account/login_manager.h"
#include "state/building/extended_pocket.h"
#include "state/catalogs/buildings.h"
#include "state/catalogs/resources.h"
#include "windows/producers/resource_history.h"
#include "windows/producers/resource_window_unit.h"
#include "windows/recipes/ingredient_units.h"

class RegionManager;
class ResourceWindowSort;
class UnionWarehouse;
class WarehouseManager;
class WindowsManager;

/// The player's producers of one resource, under its ingredients. The order stays while the buildings change.
class ResourceWindowUnits : public Component {
public:
    using OnCrafted = std::function<void(int buildingId, float count)>;

    // Units are reused from one resource to the next, so each Init must overwrite what the former
    // building left.
    FabficObjectPool<ResourceWindowUnit> _units;
    Ref<ResourceWindowSort> _sort;
    Ref<SceneObject> _reqsRoot;
    ResourceGroupInnerUnits _reqs;
    /// Siblings of the units that stay above them.
    std::vector<Ref<SceneObject>> _headers;

    void Init(int resourceId, const OnCrafted& onCrafted, const std::function<void(const Building&)>& onTryBuild,
              ResourceHistory history);
    // Tells about the latest Init; ask after it, not before.
    bool Empty() const { return _units.Length() == 0; }

private:
    void Construct(std::shared_ptr<RegionManager> region, std::shared_ptr<Buildings> buildings,
                   std::shared_ptr<LoginManager> login, std::shared_ptr<Resources> resources,
                   std::shared_ptr<WindowsManager> windows, std::shared_ptr<ExtendedPocket> pocket,
                   std::shared_ptr<WarehouseManager> warehouse, std::shared_ptr<ResourceWindowUnit::Fabric> fabric);
    INJECT(Construct);
    void OnCreate() override;
    void OnDestroy() override;
    /// The placed ones first.
    std::vector<UnitPtr<Building>> FindProducers() const;
    // Called by Init and on a change of sort, but not when a building updates, so rows don't jump
    // under the player's finger.
    void Sort();
    void ReduceSelected();
    void OnSelected(ResourceWindowUnit& unit);
    void OnTranzited(const UnitPtr<Building>& building);
    void OnSortChanged();
    void ResourceClicked(int resourceId);

    std::shared_ptr<RegionManager> _region;
    std::shared_ptr<Buildings> _buildings;
    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<Resources> _resources;
    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<ExtendedPocket> _pocket;
    // Joins the warehouse items, the catalog and the wallet. Created in Construct and disposed of
    // in OnDestroy.
    std::shared_ptr<UnionWarehouse> _warehouse;
    int _resourceId = 0;
    // A separate copy from the window's. Back shortens the window's one and passes it in again
    // through Init, which keeps the two in step.
    ResourceHistory _history;
    // The expanded unit, or null when none is.
    Ref<ResourceWindowUnit> _selected;
};
