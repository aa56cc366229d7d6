/*
 * Lists the player's buildings that can make a resource, in a chosen order, together with the
 * ingredients. Init gathers the producers, fills one pooled unit for each, takes the ingredients
 * from the first and then sorts. At most one unit is expanded, tracked in _selected. A click on an
 * ingredient pushes the current resource to the history and opens the window on the new one, which
 * comes back to Init here.
 */
#include "windows/producers/resource_window_units.h"

#include "game_ui/hud/hud_window.h"
#include "server/records/resource.h"
#include "server/resource_groups/resource_groups.h"
#include "server/resource_groups/union_warehouse.h"
#include "state/region/region_manager.h"
#include "state/warehouse/warehouse_manager.h"
#include "windows/building_info/craft_building_short_window.h"
#include "windows/energy/energy_sliders.h"
#include "windows/framework/windows_manager.h"
#include "windows/producers/resource_window.h"
#include "windows/producers/resource_window_sort.h"
#include "windows/recipes/live_items.h"

namespace {

/// Placed buildings come before those to be built, and those before the ones that wait for the townhall.
int Group(const ResourceWindowUnit& unit) {
    using enum ResourceWindowUnit::Case;
    // NeedLevel falls into group 0 together with Ready, since both are placed.
    if (unit.CurrentCase() == NeedTownhall) return 2;
    return unit.CurrentCase() == NeedBuild ? 1 : 0;
}

// The larger the better, whatever the sort; Sort turns the sign round.
int64_t Merit(const ResourceWindowUnit& unit, SortType sort) {
    switch (sort) {
        case SortType::Energy: return unit.CurrentEnergy();
        // Kept to two decimals as a whole number: 2.5 goods for a point of energy become 250.
        // Powers that round to the same number count as equal.
        case SortType::Produrctive: return RoundToInt(unit.ProductionPower() * 100);
        case SortType::BuildingLevel: return unit.BuildingLevel();
    }
    // Reached by a number outside the enum, which a cast from a stored value could give.
    throw InvalidOperationError(Format("There is no sort {0}", static_cast<int>(sort)));
}

} // namespace

void ResourceWindowUnits::Construct(std::shared_ptr<RegionManager> region, std::shared_ptr<Buildings> buildings,
                                    std::shared_ptr<LoginManager> login, std::shared_ptr<Resources> resources,
                                    std::shared_ptr<WindowsManager> windows, std::shared_ptr<ExtendedPocket> pocket,
                                    std::shared_ptr<WarehouseManager> warehouse,
                                    std::shared_ptr<ResourceWindowUnit::Fabric> fabric) {
    _region = std::move(region);
    _buildings = std::move(buildings);
    _login = std::move(login);
    _resources = std::move(resources);
    _windows = std::move(windows);
    _pocket = std::move(pocket);
    _units.Init(std::move(fabric));
    _warehouse = UnionWarehouse::Of(std::make_shared<WarehouseResourceGroup>(warehouse->Items()),
                                    std::make_shared<CatalogResourceGroup>(_resources->Catalog().Current()),
                                    std::make_shared<WalletResourceGroup>(_login->Wallet()));
}

void ResourceWindowUnits::OnCreate() {
    // The new type can be ignored here, because Sort asks _sort for the current one.
    _sort->Init([this](SortType) { OnSortChanged(); });
}

void ResourceWindowUnits::OnDestroy() {
    TryDispose(_warehouse);
}

void ResourceWindowUnits::Init(int resourceId, const OnCrafted& onCrafted,
                               const std::function<void(const Building&)>& onTryBuild, ResourceHistory history) {
    _resourceId = resourceId;
    _history = std::move(history);
    // Must come before the pool is refilled, or the expanded unit would stay open while showing
    // another building.
    ReduceSelected();

    const auto producers = FindProducers();
    const LiveItems& items = _warehouse->Items().Collection();
    _units.SetLength(producers.size());
    for (size_t i = 0; i < producers.size(); ++i) {
        _units[i]->Init(resourceId, producers[i], items,
                        {.onSelected = std::bind_front(&ResourceWindowUnits::OnSelected, this),
                         .onCrafted = std::bind_front(onCrafted, producers[i]->Current().buildingId),
                         .onTranzited = std::bind_front(&ResourceWindowUnits::OnTranzited, this),
                         .onTryBuild = onTryBuild},
                        _history);
    }

    // The ingredients are those of the first producer found, read before sorting. Without
    // producers the list is empty, and the block is hidden below.
    const ResourceAmounts inputs = Empty() ? ResourceAmounts() : _units[0]->Receipt().Requirements();
    _reqs.Init(inputs, *_resources, items, [this](int id) { ResourceClicked(id); });
    _reqsRoot->SetActive(!inputs.empty());
    Sort();
}

std::vector<UnitPtr<Building>> ResourceWindowUnits::FindProducers() const {
    // A copy of the region's list, so the filter below removes nothing from the region itself.
    std::vector<UnitPtr<Building>> producers = _region->Buildings().Collection();
    for (const Building& unplaced : _pocket->Compute())
        producers.push_back(std::make_shared<Updatable<Building>>(unplaced));

    const int playerId = _login->Login().Current().UserId;
    // Drops buildings of other owners and those without a recipe for the resource. The rest keep
    // their order, so the placed ones still lead.
    std::erase_if(producers, [&](const UnitPtr<Building>& building) {
        return building->Current().ownerId != playerId || !_buildings->TryGetRecipe(building->Current(), _resourceId);
    });
    return producers;
}

void ResourceWindowUnits::Sort() {
    // Pairs compare by group first, then by negated merit, which puts the greatest merit on top.
    // Sorted by energy, placed buildings with 5 and 20 and an unbuilt one with 90 give (0, -5),
    // (0, -20) and (1, -90), so they stand as 20, 5, 90.
    _units.SortBy(
        [this](const ResourceWindowUnit& unit) { return std::pair(Group(unit), -Merit(unit, _sort->Current())); });
    // Runs after the units are arranged, to put the headers back on top: two of them take places 0
    // and 1.
    for (int place = 0; const auto& header : _headers) header->SetSiblingIndex(place++);
}

void ResourceWindowUnits::ReduceSelected() {
    // _selected is cleared in the same step, so calling this with nothing expanded, or twice in a
    // row, does no harm.
    if (const auto selected = std::exchange(_selected, nullptr)) selected->Reduce();
}

void ResourceWindowUnits::OnSelected(ResourceWindowUnit& unit) {
    // Choosing the unit that is already expanded reduces and expands it again; Expand clears the
    // pending reduce trigger, so it stays open.
    ReduceSelected();
    _selected = unit;
    unit.Expand();
}

void ResourceWindowUnits::OnSortChanged() {
    ReduceSelected();
    Sort();
}

// Swaps this window for the building's own. The HUD is spawned anew before the short window opens.
void ResourceWindowUnits::OnTranzited(const UnitPtr<Building>& building) {
    _windows->Destroy<ResourceWindow>();
    _windows->DestroyIfOpen<HudWindow>();
    _windows->GetOrSpawn<HudWindow>();
    _windows->Spawn<CraftBuildingShortWindow>()->Init(building);
}

void ResourceWindowUnits::ResourceClicked(int resourceId) {
    // With 3 stored and 5 shown, a click on 8 stores 3 and 5, so that Back returns to 5 and then
    // to 3.
    _history.Push(_resourceId);
    _windows->GetOrSpawn<ResourceWindow>()->Init(resourceId, _history);
}
