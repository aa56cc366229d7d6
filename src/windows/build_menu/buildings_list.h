#pragma once

#include "windows/build_menu/expanded_build_window_unit.h"

/// Buildings two to a row, of which one at a time can be opened for its details.
class BuildingsList : public Component {
public:
    FabficObjectPool<BuildWindowUnitPair> _pairs;
    /// Its home is the rows' parent.
    Template<ExpandedBuildWindowUnit> _expandedUnitToClone;
    /// Stays the last child.
    Ref<SceneObject> _endPlug;
    Ref<SceneObject> _emptyRoot;
    Ref<ui::ScrollView> _scrollRect;

    /// Leaves out the buildings whose ids are in the filter.
    void Init(std::vector<Building> buildings, BuildingActionHandler onClicked, BuildingActions possibleActions,
              const std::vector<int>& filterIds = {});

private:
    void Construct(std::shared_ptr<Buildings> buildings, std::shared_ptr<ExpandedBuildWindowUnit::Fabric> fabric,
                   std::shared_ptr<BuildWindowUnitPair::Fabric> pairFabric);
    INJECT(Construct);

    void OnUnitTapped(BuildWindowUnitPair& pair, BuildWindowUnit& unit);
    void SelectUnit(BuildWindowUnitPair& pair, BuildWindowUnit& unit);
    void DeselectCurrentUnit();
    void ResetContentPosition() { _scrollRect->SetNormalizedPosition(1); }

    std::shared_ptr<Buildings> _buildings;
    std::shared_ptr<ExpandedBuildWindowUnit::Fabric> _fabric;
    Ref<BuildWindowUnit> _selectedUnit;
    Ref<ExpandedBuildWindowUnit> _currentExpandedUnit;
    BuildingActionHandler _onClicked;
    BuildingActions _possibleActions;
};
