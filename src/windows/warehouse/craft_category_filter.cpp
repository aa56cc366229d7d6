/*
 * Offers a button for each category present among the resources and publishes the chosen one.
 * Clicks and the initial choice both go through OnUnitClicked, which moves the selection and then
 * updates _categoryChanged.
 */
#include "windows/warehouse/craft_category_filter.h"

#include "state/client_catalogs/craft_category_catalog.h"

void CraftCategoryFilterUnit::Init(CraftCategoryEnum category, OnClicked onClicked) {
    _category = category;
    const auto& look = Global<CraftCategoryCatalog>()[_category];
    _image->SetSprite(look.Sprite());
    _background->SetSprite(look.WarehouserFilterBackgroundSprite());
    _name->SetKey(look.NameKey());
    // The other overload only binds the click, so a unit set up through it alone has no category
    // and stands for all.
    Init(std::move(onClicked));
}

void CraftCategoryFilterUnit::Init(OnClicked onClicked) {
    _select->SetListener(this, [this, onClicked = std::move(onClicked)] { onClicked(*this); });
}

void CraftCategoryFilterUnit::SetState(bool selected) {
    // The selected button cannot be pressed again.
    _select->SetInteractable(!selected);
    _deselectedRoot->SetActive(!selected);
}

void CraftCategoryFilter::OnCreate() {
    _noCategoryUnit->Init(std::bind_front(&CraftCategoryFilter::OnUnitClicked, this));
    // Selects the unit for all directly, so a choice exists before any click.
    OnUnitClicked(*_noCategoryUnit);
}

void CraftCategoryFilter::Init(const std::vector<Resource>& resources) {
    std::vector<CraftCategoryEnum> categories;
    for (const Resource& resource : resources) {
        // Keeps the order of first appearance: A, none, B, A gives A, B.
        if (resource.craftCategory && !std::ranges::count(categories, *resource.craftCategory))
            categories.push_back(*resource.craftCategory);
    }

    _units.SetLength(categories.size());
    for (size_t i = 0; i < categories.size(); ++i) {
        _units[i]->Init(categories[i], std::bind_front(&CraftCategoryFilter::OnUnitClicked, this));
        _units[i]->Deselect();
    }
}

void CraftCategoryFilter::OnUnitClicked(CraftCategoryFilterUnit& unit) {
    // Deselecting comes first, so a unit that is already active still ends up selected.
    if (_activeUnit) _activeUnit->Deselect();
    _activeUnit = unit;
    unit.Select();
    _categoryChanged.Update(unit.Category());
}
