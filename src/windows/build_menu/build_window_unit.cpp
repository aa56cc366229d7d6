/*
 * Fills a row of reusable cards from a slice of buildings. A card's click goes to its row first,
 * which adds itself before telling the owner.
 */
#include "windows/build_menu/build_window_unit.h"

#include "foundation/objects/object_extentions.h"

void BuildWindowUnit::Init(const ::Building& building, const Buildings& schemes,
                           std::function<void(BuildWindowUnit&)> onClicked) {
    // Undoes the hiding that a shorter slice may have caused in an earlier Init.
    SetActive(true);
    _building = building;
    _scheme = schemes.Get(building.schemeId);
    Node().SetName(_scheme.tId);
    _select->SetListener(this, [this, onClicked = std::move(onClicked)] { onClicked(*this); });
    _dimmer->Init(building);
    _display->Init(building);
    SetAllActive(_nft, building.isNFT);
    SetAllActive(_regular, !building.isNFT);
}

void BuildWindowUnitPair::Init(std::function<void(BuildWindowUnitPair&, BuildWindowUnit&)> onTapped,
                               const Buildings& schemes, std::span<const Building> buildings) {
    _onTapped = std::move(onTapped);
    for (size_t i = 0; i < _units.size(); ++i) {
        // With two cards and one building, card 0 is filled and card 1 hidden. Buildings beyond
        // the number of cards are not shown.
        if (i < buildings.size()) {
            _units[i]->Init(buildings[i], schemes, [this](BuildWindowUnit& unit) { OnUnitClicked(unit); });
        } else {
            _units[i]->SetActive(false);
        }
    }
}
