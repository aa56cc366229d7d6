/*
 * Shows a building's level and energy, and hides the marker's root when the building's window
 * opens, until the callback given to that window shows it again.
 */
#include "region_view/markers/building_marker.h"

#include "region_view/region_windows.h"

void BuildingMarkerEnergy::OnEnergyChanged(int currentEnergy, int maxEnergy) {
    // A maximum of zero gives an empty bar; 30 of 40 gives 0.75 and "75%".
    const float share = maxEnergy > 0 ? static_cast<float>(currentEnergy) / static_cast<float>(maxEnergy) : 0;
    _energyFill->SetValue(share);
    _energyPercent->SetText(Format("{0}%", RoundToInt(share * 100)));
}

BuildingMarker& BuildingMarker::Init(UnitPtr<Building> building, const IEvent<Ref<BuildingView>>& tapped) {
    _building = std::move(building);
    _energy->Init(_building);
    // Drops the previous building's subscriptions when a marker is initialised again.
    _subs.TryDispose();
    _subs.push_back(tapped.Subscribe(this, &BuildingMarker::Expand));
    _subs.push_back(_building->Subscribe(this, &BuildingMarker::OnUpdated));
    OnUpdated(_building->Current());
    _expand->SetListener(this, &BuildingMarker::Expand);
    return *this;
}

void BuildingMarker::Expand() {
    if (_expanded) return;
    RegionWindows::OpenCraftBuilding(*_windows, _building, engine::Weakly(this, &BuildingMarker::Reduce));
    _root->SetActive(false);
    _expanded = true;
}

void BuildingMarker::Reduce() {
    _root->SetActive(true);
    _expanded = false;
}
