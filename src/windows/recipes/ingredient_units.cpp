/*
 * Shows a recipe's ingredients against the stock. The group gives each unit either a live item to
 * follow or, without one, a bare resource id drawn as 0 stored. Both ways end in Draw, which
 * colours the marker and then lets the subclass add its text.
 */
#include "windows/recipes/ingredient_units.h"

#include "state/client_catalogs/resource_icons.h"

void ResouceGroupInnerUnit::Init(const IUpdatable<WarehouseItem>& item, float neededAmount,
                                 const OnClicked& onClicked) {
    const int resourceId = item.Current().itemId;
    // Sets the needed amount before Follow, because Draw compares against it.
    Init(resourceId, neededAmount);
    _sub = Follow(item, this, &ResouceGroupInnerUnit::Draw);
    if (onClicked && _button) _button->SetListener(this, std::bind_front(onClicked, resourceId));
}

void ResouceGroupInnerUnit::Init(int resourceId, float neededAmount) {
    // Ends the previous subscription first, so an update of the old item cannot draw over the new
    // resource.
    _sub.Dispose();
    _neededAmount = neededAmount;
    _image->SetSprite(Global<ResourceIcons>()[resourceId]);
    Draw({resourceId, 0});
}

void ResouceGroupInnerUnit::Draw(const WarehouseItem& item) {
    // An amount exactly equal to the need is enough. The marker is coloured before the hook runs,
    // since the text unit copies its colour from it.
    _statusMarker->SetColor(_neededAmount <= item.amount ? _activeColor : _notEnoughColor);
    OnItemUpdated(item);
}

void ResouceGroupInnerTextUnit::OnItemUpdated(const WarehouseItem& item) {
    if (_colorAmount) _amount->SetColor(CurrentColor());
    // The stored amount is rounded down, so 4.9 is not shown as 5.
    _amount->SetText(Format("{0}/{1}", SignificantText(std::floor(item.amount)), SignificantText(NeededAmount())));
}

void ResourceGroupInnerUnits::Init(const ResourceAmounts& reqs, const Resources& resources, const LiveItems& warehouse,
                                   const ResouceGroupInnerUnit::OnClicked& onResourceClicked) const {
    for (size_t i = 0; i < _innerUnits.size(); ++i) {
        _innerUnits[i]->SetActive(i < reqs.size());
        if (i >= reqs.size()) continue;

        const int id = resources.Get(reqs[i].resource).id;
        if (const auto item = FindItem(warehouse, id)) {
            _innerUnits[i]->Init(*item, reqs[i].count, onResourceClicked);
        } else {
            _innerUnits[i]->Init(id, reqs[i].count);
        }
    }
}
