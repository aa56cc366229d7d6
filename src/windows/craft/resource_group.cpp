/*
 * Ties the recipe tiles to the one panel that shows the chosen recipe. Init turns the building
 * into receipts and deals them out to the tiles in order; a tap then moves the selection and
 * opens, refills or closes the panel. Changes of the building are passed to the receipts, whose
 * Updated events the tiles and the panel listen to.
 */
#include "windows/craft/resource_group.h"

#include "windows/craft/resource_group_unit.h"
#include "windows/recipes/extended_receipt.h"

void ResourceGroup::Construct(std::shared_ptr<Buildings> buildings, std::shared_ptr<Resources> resources,
                              std::shared_ptr<Constants> constants) {
    _book = {std::move(buildings), std::move(resources), std::move(constants)};
}

void ResourceGroup::Init(UnitPtr<Building> building, LiveItems warehouse,
                         ResourceGroupExpandedUnit::OnCraft onCraftClicked) {
    // Drops the old selection while its tile still has its old receipt. Tiles keep their selected
    // flag through Init, so without this a reused tile could start out selected.
    Reduce();
    _building = std::move(building);
    _warehouse = std::move(warehouse);
    _receipts = _book.Receipts(_building->Current());

    for (size_t i = 0; i < _units.size(); ++i) {
        if (i < _receipts.size()) {
            _units[i]->Init(_receipts[i], _warehouse, [this](ResourceGroupUnit& unit) { OnUnitClicked(unit); });
        } else {
            // Tiles left over are hidden. With 9 tiles and 4 receipts, tiles 4 to 8 go dark.
            _units[i]->Disable();
        }
    }
    _expandedUnit->Init([this] { Reduce(); }, std::move(onCraftClicked), _book.resources, _warehouse);

    _sub.Dispose();
    _sub = _building->Subscribe(this, [this](const Building& record) {
        for (const auto& receipt : _receipts) receipt->Update(record);
    });
}

void ResourceGroup::Reduce() {
    // Closing is a second tap on the selected tile, so tile and panel change together. With
    // nothing selected it does nothing.
    if (_selected) OnUnitClicked(*_selected);
}

void ResourceGroup::OnUnitClicked(ResourceGroupUnit& unit) {
    // The selection is emptied first, so a tap on the selected tile leaves none. A tap on another
    // tile skips the panel's Reduce, and Expand refills the panel while it stays open.
    const Ref<ResourceGroupUnit> previous = std::exchange(_selected, nullptr);
    if (previous) previous->Unexpand();
    if (previous.Get() == &unit) return _expandedUnit->Reduce();

    _selected = unit;
    unit.Select();
    const ReceiptPtr& receipt = unit.Receipt();
    _expandedUnit->Expand(receipt, *RequireItem(_warehouse, receipt->ResourceId()),
                          _book.Need(_building, receipt, _warehouse));
}
