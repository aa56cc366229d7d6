/*
 * Declares a window whose public widgets are bound by a template, whose services arrive through
 * Construct and whose content arrives through Init.
 */
#pragma once

#include "foundation/objects/animation_container.h"
#include "windows/framework/window.h"
#include "windows/recipes/recipe_open_unit.h"
#include "windows/upgrade/townhall_deltas.h"

/// Celebrates a new level and shows what it has opened.
class BuildingLevelUpWindow : public Window {
public:
    Ref<ui::Image> _buildingImage;
    Ref<ui::Text> _levelText;
    std::vector<Ref<ui::Button>> _exitButtons;
    Ref<ui::Button> _acceptButton;
    ObjectPool<RecipeOpenUnit> _newRecipePool;
    // Root of the whole recipe section; Init switches it off when the new level opens no recipe.
    Ref<SceneObject> _newItemsFound;
    AnimationContainer _rise;
    Ref<TownhallAvailableBuildingsDelta> _buildingsDelta;
    Ref<TownhallWorkersDelta> _workersDelta;

    /// The record after the upgrade.
    void Init(const Building& building);

private:
    void Construct(Ref<PreviewGenerator> preview, std::shared_ptr<Buildings> buildings);
    INJECT(Construct);

    // Starts the clip that the window's template stored in _rise, so the template must have set it
    // by then.
    void OnCreate() override { _rise.Play(); }

    Ref<PreviewGenerator> _preview;
    std::shared_ptr<Buildings> _buildings;
};
