/*
 * Shows one recipe as a tile and reports taps with a reference to itself. Init binds a receipt and
 * redraws; after that, both a receipt update and a change of selection end in UpdateInfo, which
 * works out the state afresh and switches the tile's parts. A tile can be given a new receipt by
 * another Init.
 */
#include "windows/craft/resource_group_unit.h"

#include "foundation/utility/string_extentions.h"
#include "state/client_catalogs/craft_category_catalog.h"
#include "state/client_catalogs/resource_icons.h"

void ResourceGroupUnit::Construct(std::shared_ptr<Resources> resources) {
    _resources = std::move(resources);
}

void ResourceGroupUnit::Init(ReceiptPtr receipt, const LiveItems& warehouse,
                             std::function<void(ResourceGroupUnit&)> onClicked) {
    _receipt = std::move(receipt);
    _select->SetListener(this, [this, onClicked = std::move(onClicked)] { onClicked(*this); });
    _name->SetText(StringExtentions::FirstCharToUpper(_receipt->Name()));
    _icon->SetSprite(Global<ResourceIcons>()[_receipt->ResourceId()]);
    _background->SetSprite(Global<CraftCategoryCatalog>()[_receipt->CraftCategory()].CraftBackground());
    _root->SetActive(true);
    _innerUnits.Init(_receipt->Requirements(), *_resources, warehouse);

    // A reused tile must stop listening to its former receipt.
    _sub.Dispose();
    _sub = _receipt->Updated().Subscribe(this, &ResourceGroupUnit::UpdateInfo);
    // Draws the first state, with whatever selection the tile already had: Init does not clear it.
    UpdateInfo();
}

void ResourceGroupUnit::Disable() {
    // A hidden tile no longer redraws. It keeps its receipt, and Init brings it back.
    _sub.Dispose();
    _root->SetActive(false);
}

void ResourceGroupUnit::SetSelected(bool selected) {
    _selected = selected;
    // Reads the receipt, so a tile can be selected or unselected only after Init.
    UpdateInfo();
}

void ResourceGroupUnit::UpdateInfo() {
    _level->SetArgs(_receipt->ReqBuildLevel());
    SetState(CalculateState(_receipt->Open(), _selected));
}

ResourceGroupUnit::State ResourceGroupUnit::CalculateState(bool unlocked, bool selected) {
    // The lock wins over the selection: a selected tile whose receipt is not open shows as locked,
    // and turns Selected if the receipt opens later.
    if (!unlocked) return State::Locked;
    return selected ? State::Selected : State::Active;
}

void ResourceGroupUnit::SetState(State state) {
    const bool open = state != State::Locked;
    _lockedRoot->SetActive(!open);
    _activeRoot->SetActive(open);
    _innerUnitsRoot->SetActive(open);
    // Selected adds its mark on top of the active look, since the active parts are on in both open
    // states.
    _selectedRoot->SetActive(state == State::Selected);
    // A locked tile cannot be tapped, so it never reaches the panel.
    _select->SetInteractable(open);
}
