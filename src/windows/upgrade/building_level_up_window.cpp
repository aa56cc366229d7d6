/*
 * Fills the level-up window from the upgraded building: its picture, its level, the recipes just
 * opened and the townhall's gains.
 */
#include "windows/upgrade/building_level_up_window.h"

void BuildingLevelUpWindow::Construct(Ref<PreviewGenerator> preview, std::shared_ptr<Buildings> buildings) {
    _preview = std::move(preview);
    _buildings = std::move(buildings);
}

void BuildingLevelUpWindow::Init(const Building& building) {
    CloseOn(_exitButtons);
    CloseOn(_acceptButton);
    _preview->Generate(building, _buildingImage);
    _levelText->SetText(ToText(building.level));

    auto opened = _buildings->TryGetCraft(building).value_or(Craft()).recipes;
    // Keeps only what this very level opens: at level 3, recipes requiring 2 or 4 are dropped. No
    // craft gives an empty list, which hides the section.
    std::erase_if(opened, [&](const Craft::Recipe& recipe) { return recipe.reqBuildLevel != building.level; });
    _newItemsFound->SetActive(!opened.empty());
    _newRecipePool.SetLength(opened.size());
    for (size_t i = 0; i < opened.size(); ++i) _newRecipePool[i]->Init(opened[i]);

    // Both deltas expect the level before the upgrade: a record at 5 passes 4.
    _buildingsDelta->Init(building.schemeId, building.level - 1);
    _workersDelta->Init(building.schemeId, building.level - 1);
}
