/*
 * Defines a building's card and the row that groups such cards. A card keeps the building and its
 * scheme, so a handler that is given just the card can read both.
 */
#pragma once

#include <span>

#include "windows/build_menu/building_action.h"
#include "windows/build_menu/building_display.h"

/// One building's card.
class BuildWindowUnit : public Component {
public:
    Ref<BuildingDisplay> _display;
    Ref<TownhallDimmer> _dimmer;
    Ref<ui::Button> _select;
    // Init leaves this as it was, so whoever reuses a card has to call Select or Deselect.
    Ref<SceneObject> _selectedRoot;
    // One group shows at a time: `_nft` for an NFT building, `_regular` for the others.
    std::vector<Ref<SceneObject>> _nft, _regular;

    void Init(const ::Building& building, const Buildings& schemes, std::function<void(BuildWindowUnit&)> onClicked);
    void Select() { _selectedRoot->SetActive(true); }
    void Deselect() { _selectedRoot->SetActive(false); }

    // The leading :: is needed because the method hides the type of the same name inside the
    // class.
    const ::Building& Building() const { return _building; }
    const ::CatalogBuilding& CatalogBuilding() const { return _scheme; }

private:
    ::Building _building;
    ::CatalogBuilding _scheme;
};

/// One row of cards.
class BuildWindowUnitPair : public Component {
public:
    using Fabric = ::Fabric<BuildWindowUnitPair>;

    std::vector<Ref<BuildWindowUnit>> _units;

    /// A card that gets no building is hidden.
    void Init(std::function<void(BuildWindowUnitPair&, BuildWindowUnit&)> onTapped, const Buildings& schemes,
              std::span<const Building> buildings);
    // Decided by the node hierarchy, not by a search through `_units`.
    bool IsPair(const BuildWindowUnit& unit) const { return unit.Node().IsWithin(Node()); }

private:
    void OnUnitClicked(BuildWindowUnit& unit) { _onTapped(*this, unit); }

    std::function<void(BuildWindowUnitPair&, BuildWindowUnit&)> _onTapped;
};
