/*
 * Runs the window of one resource and the moves between resources. Init fills the display, hands
 * the units their callbacks and a copy of the history, and then shows the promotion if no producer
 * was found. Back calls Init again with the resource popped from the history, while Exit and Build
 * both close the window and free the camera, one going to the HUD and the other to placing a
 * building.
 */
#include "windows/producers/resource_window.h"

#include "game_ui/hud/hud_window.h"
#include "server/resource_groups/union_warehouse.h"
#include "state/craft/craft_manager.h"
#include "state/warehouse/warehouse_manager.h"
#include "windows/build/alt_build_window.h"
#include "windows/craft/crafting.h"
#include "windows/framework/windows_manager.h"
#include "windows/producers/resource_display.h"
#include "windows/producers/resource_promoution.h"
#include "windows/producers/resource_window_units.h"

void ResourceWindow::Construct(std::shared_ptr<Resources> resources, std::shared_ptr<WarehouseManager> warehouse,
                               std::shared_ptr<CraftManager> craft, std::shared_ptr<WindowsManager> windows,
                               Ref<Core::CameraMovement::CameraMover> camera,
                               std::shared_ptr<GameAnalytics> analytics) {
    _craft = std::move(craft);
    _windows = std::move(windows);
    _camera = std::move(camera);
    _analytics = std::move(analytics);
    TryDispose(_unionWarehouse);
    _unionWarehouse = EveryResource(*warehouse, *resources);
}

void ResourceWindow::OnCreate() {
    _close->SetListener(this, &ResourceWindow::Exit);
    _back->SetListener(this, &ResourceWindow::Back);
}

void ResourceWindow::OnDestroy() {
    TryDispose(_unionWarehouse);
}

void ResourceWindow::Init(int resourceId, ResourceHistory history, bool next) {
    // Stays first: the lookup throws for an unknown id, and by then neither the history nor the
    // units have been touched.
    _display->Init(*RequireItem(_unionWarehouse->Items().Collection(), resourceId));
    _history = std::move(history);

    const auto craft = [this, resourceId](int buildingId, float count) {
        CraftAndReport(_craft, _analytics, buildingId, resourceId, count).Detach();
    };
    _units->Init(resourceId, craft, std::bind_front(&ResourceWindow::Build, this), _history);
    _animator->SetTrigger(next ? _next : _previous);
    // Empty reads the number of units that the Init above has just set, so this choice cannot be
    // made earlier.
    _units->Empty() ? _promoution->Init(resourceId) : _promoution->Hide();
}

void ResourceWindow::Back() {
    const auto previous = _history.Pop();
    // Pop has already shortened _history, and Init takes its own copy of the rest. With 3 and 5
    // stored while 8 is shown, Back opens 5 with only 3 left; with nothing stored it leaves the
    // window.
    previous ? Init(*previous, _history, false) : Exit();
}

void ResourceWindow::Exit() {
    Close();
    _camera->SetFreeMotion();
    _windows->GetOrSpawn<HudWindow>();
}

void ResourceWindow::Build(const Building& building) {
    _camera->SetFreeMotion();
    Close();
    _windows->Spawn<AltBuildWindow>()->Init(building);
}
