/*
 * Connects the HUD to the rest of the game: its buttons and taps on the map open windows, and the
 * login data decides whether the prompt to link an email shows. Construct binds the buttons and
 * subscribes, OnStart hands the markers their root and fills the button strip, and OnDestroy
 * undoes the subscriptions and the root.
 */
#include "game_ui/hud/hud_window.h"

#include "game_ui/hud/hud_loop_scroll.h"
#include "game_ui/market/market_window.h"
#include "game_ui/profile/player_window.h"
#include "region_view/markers/markers_manager.h"
#include "region_view/points/build_points.h"
#include "region_view/points/dirty_points_presenter.h"
#include "server/resource_groups/resource_groups.h"
#include "server/resource_groups/union_warehouse.h"
#include "state/account/login_manager.h"
#include "state/catalogs/resources.h"
#include "state/warehouse/warehouse_manager.h"
#include "windows/build_menu/build_window.h"
#include "windows/build_menu/buildings_inventory_window.h"
#include "windows/building_info/dirty_point_window.h"
#include "windows/settings/settings_window.h"
#include "windows/warehouse/warehouse_window.h"

void HudWindow::Construct(std::shared_ptr<WindowsManager> windows, Ref<MarkersManager> markers,
                          Ref<BuildPoints> buildingBuilder, Ref<DirtyPointsPresenter> dirtyPoints,
                          std::shared_ptr<LoginManager> login, std::shared_ptr<WarehouseManager> warehouse,
                          std::shared_ptr<Resources> resources) {
    _windows = std::move(windows);
    _markers = std::move(markers);
    _warehouse = std::move(warehouse);
    _resources = std::move(resources);
    // Must come before _buttons->Init in OnStart. HudLoopScroll copies a button's action when it
    // makes a cell, so a listener set later would not reach the cells already made.
    BindButtons();

    // Drops the old subscriptions first, so that a repeated Construct does not handle each tap
    // twice.
    _subs.TryDispose();
    _subs.push_back(buildingBuilder->Tapped().Subscribe(this, &HudWindow::OnBuildPointTapped));
    _subs.push_back(dirtyPoints->Tapped().Subscribe(this, &HudWindow::OnDirtyPointTapped));
    _subs.push_back(
        Follow(login->Login(), this, [this](const LoginData& player) { _linkCta->SetActive(!player.EmailLinked()); }));
}

void HudWindow::BindButtons() {
    _inventory->SetListener([this] { OpenWarehouse(); });
    _settings->SetListener([this] { _windows->Spawn<Core::UI::Windows::Settings::SettingsWindow>(); });
    _market->SetListener([this] { _windows->Spawn<MarketWindow>()->Init(); });
    _profile->SetListener([this] { _windows->Spawn<PlayerWindow>(); });
    _buildingsInventory->SetListener(this, [this] { _windows->Spawn<BuildingsInventoryWindow>()->Init(); });
}

void HudWindow::OnStart() {
    _markers->SetMarkersRoot(this);
    _buttons->Init();
}

void HudWindow::OnDestroy() {
    _subs.TryDispose();
    // The markers manager may be gone before the HUD, or never have been injected.
    if (_markers) _markers->ClearMarkersRoot(*this);
}

void HudWindow::OpenWarehouse() {
    // The catalog's group adds everything that the player has none of.
    const auto everything = UnionWarehouse::Of(std::make_shared<CatalogResourceGroup>(_resources->Catalog().Current()),
                                               std::make_shared<WarehouseResourceGroup>(_warehouse->Items()));
    // The groups are built anew for each opening, from the catalog current at that moment.
    _windows->Spawn<WarehouseWindow>()->Init(everything);
}

void HudWindow::OnBuildPointTapped(const Ref<BuildPoint>& point) {
    // Taps on points that are not the player's or not ready are ignored. GetOrSpawn lets a tap on
    // another point reuse a build window that is already open.
    if (point->PlayerOwner() && point->Ready()) _windows->GetOrSpawn<BuildWindow>()->Init(point);
}

void HudWindow::OnDirtyPointTapped(const Ref<DirtyPoint>& point) {
    // The window is given the point's position and not the point itself.
    _windows->Spawn<DirtyPointWindow>()->Init(point->Position());
}
