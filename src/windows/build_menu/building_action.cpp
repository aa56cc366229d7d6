/*
 * Works out which actions a building offers and shows buttons and locks to match. A button appears
 * where the building's actions and the owner's allowed ones meet.
 */
#include "windows/build_menu/building_action.h"

BuildingActions BuildigActionExtentions::GetActions(const Building& building) {
    // Build and LookAt exclude each other: a placed NFT building gives LookAt and Merge, an
    // unplaced ordinary one just Build.
    BuildingActions actions{building.IsPlaced() ? BuildingAction::LookAt : BuildingAction::Build};
    if (building.isNFT) actions.push_back(BuildingAction::Merge);
    return actions;
}

void BuildingActionButton::Init(const Building& building, BuildingActionHandler onClicked,
                                const BuildingActions& possibleActions) {
    _root->SetActive(std::ranges::count(BuildigActionExtentions::GetActions(building), _action) > 0 &&
                     std::ranges::count(possibleActions, _action) > 0);
    _button->SetListener(this, [this, building, onClicked = std::move(onClicked)] { onClicked(building, _action); });
    OnInited(building);
}

void BuildingBuildButton::OnInited(const Building& building) {
    if (!_townhall) return;
    const bool allowed = _townhall->CurrentLevel() >= building.MinTownhallLevel();
    _canBuildRoot->SetActive(allowed);
    _townhallRoot->SetActive(!allowed);
}

void TownhallDimmer::Init(const Building& building) {
    _reqLevel->SetArgs(building.MinTownhallLevel());
    // An equal level is enough: a building that needs level 3 is locked at townhall 2 and open at
    // 3.
    _lockedRoot->SetActive(_townhall->CurrentLevel() < building.MinTownhallLevel());
}
