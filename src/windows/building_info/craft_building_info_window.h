/*
 * Declares a window that combines the player's holdings with the building catalogues to fill its
 * recipe rows. The services come in through Construct and stay the same, while the ranks and the
 * open row change as the window is used.
 */
#pragma once

#include "foundation/widgets/localized_text_args.h"
#include "region_view/previews/preview_generator.h"
#include "server/records/building.h"
#include "state/account/login_manager.h"
#include "state/catalogs/buildings.h"
#include "state/catalogs/constants.h"
#include "state/catalogs/resources.h"
#include "windows/building_info/craft_ranks.h"
#include "windows/framework/window.h"
#include "windows/recipes/recipe_book.h"

// Forward declarations are enough, as the header holds these types just by Ref or shared_ptr; the
// source file includes the full definitions.
class AbstractEnergy;
class CraftInfo;
class PocketManager;
class RegionManager;
class WindowsManager;

/// A snapshot of a building's recipes, each ranked against the player's other buildings. It takes the HUD's place.
class CraftBuildingInfoWindow : public Window {
public:
    Ref<ui::Button> _close;
    Ref<LocalizedTextArgs> _name;
    Ref<ui::Text> _level;
    Ref<AbstractEnergy> _energy;
    Ref<ui::Image> _preview;
    /// Recipes beyond these rows are not shown.
    std::vector<Ref<CraftInfo>> _units;
    /// Shown for a special building, and for an ordinary one.
    std::vector<Ref<SceneObject>> _nft, _generic;

    // The energy display receives the live unit; the other fields are filled from the record it
    // has at this moment.
    void Init(const UnitPtr<Building>& building);

private:
    void Construct(Ref<PreviewGenerator> previewGenerator, std::shared_ptr<Buildings> buildings,
                   std::shared_ptr<Resources> resources, std::shared_ptr<Constants> constants,
                   std::shared_ptr<WindowsManager> windows, std::shared_ptr<PocketManager> pocket,
                   std::shared_ptr<RegionManager> region, std::shared_ptr<LoginManager> login);
    INJECT(Construct);
    void OnCreate() override;
    void RecalculateRanks();
    void UpdateInfo(const Building& building);
    void OnUnitClicked(CraftInfo& unit);
    void OnUnitTranzited(int resourceId);

    Ref<PreviewGenerator> _previewGenerator;
    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<PocketManager> _pocket;
    std::shared_ptr<RegionManager> _region;
    // Tells which of the region's placed buildings belong to the player.
    std::shared_ptr<LoginManager> _login;
    // Also the window's one hold on the buildings catalogue, which the ranking needs.
    RecipeBook _book;
    // Replaced as a whole on each Init.
    CraftRanks _ranks;
    // The unfolded row, or null when all are folded.
    Ref<CraftInfo> _active;
};
