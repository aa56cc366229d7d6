#pragma once

#include <functional>

#include "game_ui/lobby/lobby_region.h"
#include "state/account/login_manager.h"
#include "state/region/region_catalog_manager.h"
#include "windows/framework/window.h"

/// A start screen that names the player's region.
class LobbyWindow : public Window {
public:
    Ref<ui::Text> _regionName;
    Ref<ui::Button> _start, _profile;
    /// Optional: a card that follows the region's record.
    Ref<LobbyRegion> _region;

    void Init(std::function<void(int)> onRegionSelected);
    /// 0 for a player who has not settled.
    int RegionId() const { return _login->Login().Current().RegionId.value_or(0); }

private:
    void Construct(std::shared_ptr<LoginManager> login, std::shared_ptr<RegionCatalogManager> regions,
                   std::shared_ptr<WindowsManager> windows);
    INJECT(Construct);

    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<RegionCatalogManager> _regions;
    std::shared_ptr<WindowsManager> _windows;
};
