/*
 * Points the craft window at a building, and again at another whenever Init is called. Init sets
 * up the energy views, the resource list and the camera, and then publishes the building as the
 * target. The heading component listens to that target and renews the name, level and level-up
 * button, so Init need not know of it.
 */
#include "windows/craft/craft_building_window.h"

#include "game_ui/hud/hud_window.h"
#include "server/records/catalog_building.h"
#include "server/resource_groups/union_warehouse.h"
#include "state/craft/craft_manager.h"
#include "state/warehouse/warehouse_manager.h"
#include "windows/craft/crafting.h"
#include "windows/craft/resource_group.h"
#include "windows/energy/abstract_energy.h"
#include "windows/framework/windows_manager.h"
#include "windows/upgrade/building_upgrade_price.h"

void CraftBuildingWindow::Construct(std::shared_ptr<CraftManager> craft, std::shared_ptr<WarehouseManager> warehouse,
                                    std::shared_ptr<Resources> resourceCatalog, std::shared_ptr<WindowsManager> windows,
                                    Ref<Core::CameraMovement::CameraMover> camera, Ref<RegionPresenter> region,
                                    std::shared_ptr<GameAnalytics> analytics) {
    _craft = std::move(craft);
    _warehouse = std::move(warehouse);
    _resourceCatalog = std::move(resourceCatalog);
    _windows = std::move(windows);
    _camera = std::move(camera);
    _region = std::move(region);
    _analytics = std::move(analytics);
}

void CraftBuildingWindow::Init(UnitPtr<Building> building) {
    const int buildingId = building->Current().buildingId;
    _exit->SetListener(this, &CraftBuildingWindow::Exit);
    for (const auto& view : _energy) view->Init(building);

    // Init can run many times in one window, so the union of the previous round is released before
    // a new one takes its place.
    TryDispose(_everything);
    _everything = EveryResource(*_warehouse, *_resourceCatalog);
    _resources->Init(building, _everything->Items().Collection(), [this, buildingId](int resourceId, float count) {
        CraftAndReport(_craft, _analytics, buildingId, resourceId, count).Detach();
    });

    _camera->BuildMotion(_region->GetBuildingLocation(buildingId).Position + _cameraOffset);
    // Last, because the lines above still use the building that is moved away here, and because
    // subscribers then find the window already set up.
    _target.Update(std::move(building));
}

void CraftBuildingWindow::OnDestroy() {
    TryDispose(_everything);
}

void CraftBuildingWindow::Exit() {
    Close();
    // Init took hold of the camera, so leaving has to give free motion back before the HUD
    // returns.
    _camera->SetFreeMotion();
    _windows->GetOrSpawn<HudWindow>();
}

void CraftBuildingHeading::Construct(std::shared_ptr<Buildings> schemes) {
    _schemes = std::move(schemes);
}

void CraftBuildingHeading::OnCreate() {
    _window->Target().Subscribe(this, &CraftBuildingHeading::OnTargetChanged);
}

void CraftBuildingHeading::OnTargetChanged(const UnitPtr<Building>& building) {
    _name->SetText(CatalogBuildingExtentions::GetName(_schemes->Get(building->Current().schemeId)));
    _levelUp->Init(building);
    // The old subscription ends first, or a change to the previous building could write its level
    // here. The name is set once per target, while the level follows the record.
    _sub.Dispose();
    _sub = Follow(*building, this, [this](const Building& record) { _level->SetArgs(record.level); });
}
