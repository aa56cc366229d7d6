/*
 * Works out what one more townhall level adds, as building cards and as a number of workers, and
 * hides a section that has nothing to show.
 */
#include "windows/upgrade/townhall_deltas.h"

#include "foundation/objects/object_extentions.h"
#include "state/building/townhall_pointer.h"

void TownhallAvailableBuildingsDelta::Construct(std::shared_ptr<ExtendedPocket> pocket,
                                                std::shared_ptr<BuildingDisplay::Fabric> fabric) {
    _pocket = std::move(pocket);
    _fabric = std::move(fabric);
}

void TownhallAvailableBuildingsDelta::Init(int schemeId, int level) {
    // Removes the cards of the last call, which would otherwise stay beside the new ones.
    ComponentListExtentions::DestroyAll(_spawnedUnits);
    if (schemeId == TownhallPointer::kTownhallSchemeId) {
        for (const Building& building : _pocket->Compute(level)) {
            // From level 4, a building that needs 5 is shown; one that needs 3 is not new.
            if (building.MinTownhallLevel() != level + 1) continue;
            _spawnedUnits.emplace_back(_fabric->Instantiate(_template, _displaysRoot)->Init(building));
        }
    }
    _root->SetActive(!_spawnedUnits.empty());
    _count->SetArgs(_spawnedUnits.size());
}

void TownhallWorkersDelta::Init(int schemeId, int level) {
    const WorkersData& workers = _workers->Catalog().Current();
    // A limit rising from 3 to 5 gives "+2"; an unchanged limit hides the row.
    const int added = workers.GetMaxWorkersAmount(level + 1) - workers.GetMaxWorkersAmount(level);
    _root->SetActive(schemeId == TownhallPointer::kTownhallSchemeId && added > 0);
    _amount->SetText(Format("+{0}", added));
}
