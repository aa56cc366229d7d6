/*
 * Lays buildings out two to a row in a scroll list and unfolds the details of a tapped card
 * beneath its row. Init filters the buildings and fills the rows, giving each row a handler
 * through which later taps come back. A tap then moves or clears the selection, where the chosen
 * card and its details panel are set and dropped together.
 */
#include "windows/build_menu/buildings_list.h"

void BuildingsList::Construct(std::shared_ptr<Buildings> buildings,
                              std::shared_ptr<ExpandedBuildWindowUnit::Fabric> fabric,
                              std::shared_ptr<BuildWindowUnitPair::Fabric> pairFabric) {
    _buildings = std::move(buildings);
    _fabric = std::move(fabric);
    _pairs.Init(std::move(pairFabric));
}

void BuildingsList::Init(std::vector<Building> buildings, BuildingActionHandler onClicked,
                         BuildingActions possibleActions, const std::vector<int>& filterIds) {
    _onClicked = std::move(onClicked);
    _possibleActions = std::move(possibleActions);
    std::erase_if(buildings,
                  [&](const Building& building) { return std::ranges::count(filterIds, building.buildingId) > 0; });
    // Runs before the rows are refilled, because the selected card belongs to a row that may now
    // receive another building.
    DeselectCurrentUnit();

    // Rounds up so that an odd building still gets a row: five buildings make three rows, and the
    // last span holds min(2, 5 - 4) = 1.
    _pairs.SetLength((buildings.size() + 1) / 2);
    for (size_t first = 0; first < buildings.size(); first += 2) {
        const auto row = std::span(buildings).subspan(first, std::min<size_t>(2, buildings.size() - first));
        _pairs[first / 2]->Init([this](auto& pair, auto& unit) { OnUnitTapped(pair, unit); }, *_buildings, row);
    }
    _emptyRoot->SetActive(buildings.empty());
    _endPlug->SetAsLastSibling();
    CallAfter(0.1f, [this] { ResetContentPosition(); });
}

void BuildingsList::OnUnitTapped(BuildWindowUnitPair& pair, BuildWindowUnit& unit) {
    _selectedUnit.Get() == &unit ? DeselectCurrentUnit() : SelectUnit(pair, unit);
}

void BuildingsList::SelectUnit(BuildWindowUnitPair& pair, BuildWindowUnit& unit) {
    DeselectCurrentUnit();
    _selectedUnit = unit;
    unit.Select();

    _currentExpandedUnit = _fabric->Instantiate(_expandedUnitToClone, _expandedUnitToClone.Home());
    _currentExpandedUnit->Node().SetSiblingIndex(pair.Node().SiblingIndex() + 1);
    _currentExpandedUnit->Init(unit, _onClicked, _possibleActions);
    _currentExpandedUnit->Expand();
}

void BuildingsList::DeselectCurrentUnit() {
    // Each field is emptied before its object is told, so calling this with nothing selected does
    // nothing. The details destroy themselves after folding up, so the list must not keep them.
    if (const auto unit = std::exchange(_selectedUnit, nullptr)) unit->Deselect();
    if (const auto details = std::exchange(_currentExpandedUnit, nullptr)) details->Collapse();
}
