/*
 * Mirrors the region catalogue as a list of rows and passes on the choice of one. Init subscribes,
 * adds the regions already known and starts a refresh; later arrivals and removals come through
 * AddRow and RemoveRow. A click only asks the catalogue to settle, and the window closes when the
 * Settled event arrives.
 */
#include "game_ui/region_catalog/region_catalog_window.h"

void RegionCatalogWindowUnit::Init(RegionInfo region, std::function<void(RegionInfo)> onClicked) {
    _name->SetText(region.name);
    _id->SetText(ToText(region.regionId));
    _chunks->SetText(ToText(region.population));
    // The region is moved into the listener last, after the labels have been read from it.
    _enter->SetListener(this, [region = std::move(region), onClicked = std::move(onClicked)] { onClicked(region); });
}

void RegionCatalogWindow::OnCreate() {
    _update->SetListener(this, &RegionCatalogWindow::UpdateCatalog);
    CloseOn(_exit);
}

void RegionCatalogWindow::Init(std::function<void(int)> onRegionSettled) {
    _onRegionSettled = std::move(onRegionSettled);
    const auto& regions = _regionCatalog->Regions();
    // Subscriptions from an earlier Init go first, or each event would be handled twice.
    _subs.TryDispose();
    _subs.push_back(_regionCatalog->Settled().Subscribe(this, &RegionCatalogWindow::OnRegionSettled));
    _subs.push_back(regions.UnitCreated().Subscribe(this, &RegionCatalogWindow::AddRow));
    _subs.push_back(regions.UnitDestoying().Subscribe(this, &RegionCatalogWindow::RemoveRow));
    for (const auto& region : regions.Collection()) AddRow(region);
    UpdateCatalog().Detach();
}

void RegionCatalogWindow::AddRow(const UnitPtr<RegionInfo>& region) {
    // The index operator makes an empty slot for a new region. A region that is already listed
    // keeps its row and only has it filled again.
    auto& row = _spawnedUnits[region];
    if (!row) row = _unit.Instantiate();
    row->Init(region->Current(), [this](const RegionInfo& chosen) { OnUnitEntered(chosen); });
}

void RegionCatalogWindow::RemoveRow(const UnitPtr<RegionInfo>& region) {
    // Takes the entry out of the map and yields its row in one step; for an unknown region the
    // handle is empty and nothing happens.
    if (const auto row = _spawnedUnits.extract(region)) row.mapped()->Node().Destroy();
}

void RegionCatalogWindow::OnUnitEntered(const RegionInfo& region) {
    WhileBusy(_regionCatalog->Settle(region.regionId)).Detach();
}

void RegionCatalogWindow::OnRegionSettled(int regionId) {
    // The callback is optional, and calling an empty std::function would throw.
    if (_onRegionSettled) _onRegionSettled(regionId);
    Close();
}
