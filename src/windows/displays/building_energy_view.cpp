/*
 * Computes a building's energy from its last known record and the current time, and tells the
 * subclass when the whole number changes. Construct supplies the income speed, Init the building
 * and its maximum; from then on both building updates and frames lead to Recompute.
 */
#include "windows/displays/building_energy_view.h"

#include "foundation/timing/time_utils.h"
#include "state/catalogs/buildings.h"
#include "state/catalogs/constants.h"

void BuildingEnergyView::Construct(std::shared_ptr<Constants> constants, std::shared_ptr<Buildings> buildings) {
    if (!constants->Catalog().Exists()) throw NullReferenceError("The constants have not been loaded");
    _buildings = std::move(buildings);
    _energyPerSec = constants->Catalog().Current().GetEnergyIncomeSpeed();
}

void BuildingEnergyView::Init(const UnitPtr<Building>& building) {
    _sub.Dispose();
    _maxEnergy = _buildings->GetMaxEnergy(building->Current().schemeId);
    _sub = building->Subscribe(this, &BuildingEnergyView::OnBuildingChanged);
    if (building->Exists()) OnBuildingChanged(building->Current());
}

void BuildingEnergyView::OnBuildingChanged(const Building& building) {
    // A copy of the record, from which each frame works out the refill without waiting for an
    // update.
    _building = building;
    Recompute();
}

void BuildingEnergyView::Recompute() {
    // Frames may come before Init has supplied a building.
    if (!_building) return;
    const int energy = _building->GetCurrentEnergy(TimeUtils::UnixNowMs(), _energyPerSec, _maxEnergy);
    // The stored value is empty at first, so the first result is always reported. After that, 4
    // followed by 4 is silent and 5 is reported.
    if (std::exchange(_current, energy) != energy) OnEnergyChanged(energy, _maxEnergy);
}
