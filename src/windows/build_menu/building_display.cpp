/*
 * Shows a building's picture, its production and, where the layout has the texts, its level and
 * name; Init also activates the display, so a hidden one can be reused.
 */
#include "windows/build_menu/building_display.h"

void BuildingDisplay::Construct(Ref<PreviewGenerator> preview, std::shared_ptr<Buildings> schemes) {
    _preview = std::move(preview);
    _schemes = std::move(schemes);
}

BuildingDisplay& BuildingDisplay::Init(const Building& building) {
    _preview->Generate(building, _image);
    _resourceUnits ? _resourceUnits->Init(building) : _resources.Init(building);
    if (_level) _level->SetText(ToText(building.level));
    if (_name) _name->SetText(CatalogBuildingExtentions::GetName(_schemes->Get(building.schemeId)));
    SetActive(true);
    return *this;
}
