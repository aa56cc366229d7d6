/*
 * Wires the start screen's two buttons and, if the catalog holds the player's region, fills in the
 * heading and the optional card.
 */
#include "game_ui/lobby/lobby_window.h"

#include "game_ui/profile/player_window.h"
#include "windows/framework/windows_manager.h"

void LobbyWindow::Construct(std::shared_ptr<LoginManager> login, std::shared_ptr<RegionCatalogManager> regions,
                            std::shared_ptr<WindowsManager> windows) {
    _login = std::move(login);
    _regions = std::move(regions);
    _windows = std::move(windows);
}

void LobbyWindow::Init(std::function<void(int)> onRegionSelected) {
    // The region's id is read at the tap, not when the listener is set.
    _start->SetListener(this, [this, onRegionSelected = std::move(onRegionSelected)] { onRegionSelected(RegionId()); });
    _profile->SetListener(this, [this] { _windows->Spawn<PlayerWindow>(); });
    const auto region =
        _regions->Regions().Find([this](const RegionInfo& info) { return info.regionId == RegionId(); });
    // Without a match the heading keeps its welcome text and the card stays hidden, as the
    // template left them.
    if (!region) return;
    // The heading takes the name once; only the card follows later changes.
    _regionName->SetKey("ui_lobby_region").SetArgs(region->Current().name);
    if (!_region) return;
    _region->SetActive(true);
    _region->Init(*region);
}
