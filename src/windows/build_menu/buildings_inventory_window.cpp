/*
 * Lists the player's NFT buildings, from the pocket and the region alike, and lets one be placed
 * or looked at. Init gathers both sources, filters them and fills the list, whose clicks come back
 * through ProcessBuilding. Build checks the price, then swaps this window for placement.
 */
#include "windows/build_menu/buildings_inventory_window.h"

#include "engine/platform/device.h"
#include "game_ui/hud/hud_window.h"
#include "services/analytics/events.h"
#include "windows/build/alt_build_window.h"
#include "windows/building_info/craft_building_short_window.h"
#include "windows/shortage/not_enough_window.h"

void BuildingsInventoryWindow::Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<PocketManager> pocket,
                                         std::shared_ptr<LoginManager> login, std::shared_ptr<RegionManager> region,
                                         std::shared_ptr<GameAnalytics> analytics,
                                         std::shared_ptr<EnoughChecker> enoughChecker,
                                         std::shared_ptr<ProjectConfig> config,
                                         std::shared_ptr<BuildingBuildPriceFunc> buildPrice) {
    _windows = std::move(windows);
    _pocket = std::move(pocket);
    _login = std::move(login);
    _region = std::move(region);
    _enoughChecker = std::move(enoughChecker);
    _config = std::move(config);
    _buildPrice = std::move(buildPrice);
    // Reported on injection, before Init fills the list. The service is not stored, as nothing
    // else here uses it.
    analytics->Send(NftOpened());
}

void BuildingsInventoryWindow::Init() {
    CloseOn(_exits);
    std::vector<Building> owned = _pocket->Catalog().Values();
    for (const auto& placed : _region->Buildings().Collection()) {
        // Placed buildings count only if their owner is the logged-in user.
        if (placed->Current().ownerId == _login->Login().Current().UserId) owned.push_back(placed->Current());
    }
    // Filtering after the merge applies the same rule to pocket and region buildings.
    std::erase_if(owned, [](const Building& building) { return !building.isNFT; });

    // These are all NFT buildings, so GetActions includes Merge for them, but this list allows
    // only Build and LookAt.
    _buildings->Init(std::move(owned), std::bind_front(&BuildingsInventoryWindow::ProcessBuilding, this),
                     {BuildingAction::Build, BuildingAction::LookAt});
    _banner->Init([this] { OpenShop(); });
}

void BuildingsInventoryWindow::ProcessBuilding(const Building& building, BuildingAction action) {
    if (action == BuildingAction::LookAt) LookAt(building);
    if (action == BuildingAction::Build) Build(building);
}

void BuildingsInventoryWindow::Build(const Building& building) {
    // The townhall level is not tested here; AltBuildWindow::Init does that and shows a message
    // when it is too low.
    if (ResourcePairs deficit; !_enoughChecker->Check(_buildPrice->Compute(building), deficit)) {
        return _windows->Spawn<NotEnoughWindow>()->Init(deficit);
    }
    Close();
    // Has to come before placement's Init, which opens the HUD again when the building cannot be
    // placed.
    _windows->DestroyIfOpen<HudWindow>();
    _windows->Spawn<AltBuildWindow>()->Init(building);
}

void BuildingsInventoryWindow::LookAt(const Building& building) {
    Close();
    if (const auto placed = _region->FindBuilding(building.buildingId))
        _windows->Spawn<CraftBuildingShortWindow>()->Init(placed);
}

void BuildingsInventoryWindow::OpenShop() {
    engine::Device::OpenUrl(_config->Links().BuildingsMarket());
}
