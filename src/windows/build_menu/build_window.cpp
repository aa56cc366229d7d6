/*
 * Offers the buildings computed from the pocket and turns a click into placement or a look at a
 * standing building. The list reports a building with an action. Build passes the townhall check
 * and then the price check before placement opens; LookAt closes the menu and shows the placed
 * building.
 */
#include "windows/build_menu/build_window.h"

#include "game_ui/hud/hud_window.h"
#include "game_ui/market/market_window.h"
#include "windows/build/alt_build_window.h"
#include "windows/building_info/craft_building_short_window.h"
#include "windows/craft/craft_building_window.h"
#include "windows/shortage/not_enough_window.h"

void BuildWindow::Construct(std::shared_ptr<TownhallPointer> townhall, std::shared_ptr<ExtendedPocket> extendedPocket) {
    _townhall = std::move(townhall);
    _extendedPocket = std::move(extendedPocket);
}

void BuildWindow::Init(Ref<BuildPoint> buildPoint) {
    _buildPoint = std::move(buildPoint);
    InitUnits();
    _banner->Init([this] { OpenShop(); });
}

void BuildWindow::InitUnits() {
    // Merge is not among the allowed actions, and OnBuildingClicked has no branch for it.
    _buildings->Init(_extendedPocket->Compute(), std::bind_front(&BuildWindow::OnBuildingClicked, this),
                     {BuildingAction::Build, BuildingAction::LookAt});
}

void BuildWindow::OnBuildingClicked(const Building& building, BuildingAction action) {
    if (action == BuildingAction::LookAt) LookAt(building);
    if (action == BuildingAction::Build) TryBuild(building);
}

void BuildWindow::TryBuild(const Building& building) {
    // The level is tested before the price, so a player with too low a townhall is led there and
    // sees no shortage window.
    if (_townhall->CurrentLevel() < building.MinTownhallLevel()) return LookAtTownhall();
    // The menu stays open here, so another building can be chosen after the shortage window.
    if (ResourcePairs deficit; !CheckPrice(building, deficit)) return Windows().Spawn<NotEnoughWindow>()->Init(deficit);

    // The HUD goes before placement starts, because an Init that finds no plot reopens it through
    // Hide(true) and it must then stay.
    Windows().DestroyIfOpen<HudWindow>();
    const auto placement = Windows().Spawn<AltBuildWindow>();
    // The plot may have been taken while the menu was open.
    _buildPoint ? placement->Init(building, _buildPoint) : placement->Init(building);
    Close();
}

void BuildWindow::LookAt(const Building& building) {
    Close();
    if (const auto placed = Region().FindBuilding(building.buildingId)) {
        Windows().DestroyIfOpen<HudWindow>();
        Windows().Spawn<CraftBuildingWindow>()->Init(placed);
    }
}

void BuildWindow::LookAtTownhall() {
    Close();
    if (const auto townhall = Region().FindBuilding(_townhall->Updatable().Current().buildingId)) {
        Windows().Spawn<CraftBuildingShortWindow>()->Init(townhall);
    }
}

void BuildWindow::OpenShop() {
    Windows().GetOrSpawn<MarketWindow>()->Init().ShowBuildings();
}
