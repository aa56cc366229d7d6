/*
 * Declares the window over the player's NFT buildings. It derives from Window directly and so
 * keeps its own price function and checker. Init must follow injection; it reads the pocket, login
 * and region once, and the list does not follow later changes.
 */
#pragma once

#include "foundation/config/project_config.h"
#include "services/analytics/game_analytics.h"
#include "state/account/login_manager.h"
#include "state/building/pocket_manager.h"
#include "state/region/region_manager.h"
#include "windows/build_menu/buildings_list.h"
#include "windows/displays/shop_banner.h"
#include "windows/framework/window.h"

/// The player's special buildings, placed or not.
class BuildingsInventoryWindow : public Window {
public:
    // Bound to closing in Init, so they have to be filled before it is called.
    std::vector<Ref<ui::Button>> _exits;
    Ref<ShopBanner> _banner;
    Ref<BuildingsList> _buildings;

    void Init();

private:
    void Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<PocketManager> pocket,
                   std::shared_ptr<LoginManager> login, std::shared_ptr<RegionManager> region,
                   std::shared_ptr<GameAnalytics> analytics, std::shared_ptr<EnoughChecker> enoughChecker,
                   std::shared_ptr<ProjectConfig> config, std::shared_ptr<BuildingBuildPriceFunc> buildPrice);
    INJECT(Construct);

    void ProcessBuilding(const Building& building, BuildingAction action);
    // Leaves the window open when resources are short, and otherwise closes it before placement
    // opens without a given plot.
    void Build(const Building& building);
    void LookAt(const Building& building);
    void OpenShop();

    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<PocketManager> _pocket;
    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<RegionManager> _region;
    std::shared_ptr<EnoughChecker> _enoughChecker;
    std::shared_ptr<BuildingBuildPriceFunc> _buildPrice;
    // Needed only for the market link that OpenShop opens.
    std::shared_ptr<ProjectConfig> _config;
};
