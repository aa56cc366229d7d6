#pragma once

#include "engine/ui/button.h"
#include "region_view/markers/marker.h"
#include "windows/framework/window.h"

class BuildPoint;
class BuildPoints;
class DirtyPoint;
class DirtyPointsPresenter;
class HudButton;
class HudLoopScroll;
class LoginManager;
class MarkersManager;
class WarehouseManager;
namespace Core::Managers {
class Resources;
}

/// What lies over the region: the wallet, the quests, the way to every other window, and the buildings' markers.
class HudWindow : public Window, public IMarkersRoot {
public:
    Ref<HudButton> _inventory, _settings, _market, _profile;
    Ref<ui::Button> _buildingsInventory;
    Ref<HudLoopScroll> _buttons;
    Ref<SceneObject> _markersRoot, _warehouseOrigin;
    /// Asks for an e-mail address while the account has none.
    Ref<SceneObject> _linkCta;

    SceneObject& GetRoot() override { return *_markersRoot; }
    /// Where goods fly to.
    Vec3 WarehouseOrigin() const { return _warehouseOrigin->Position(); }

private:
    void Construct(std::shared_ptr<WindowsManager> windows, Ref<MarkersManager> markers,
                   Ref<BuildPoints> buildingBuilder, Ref<DirtyPointsPresenter> dirtyPoints,
                   std::shared_ptr<LoginManager> login, std::shared_ptr<WarehouseManager> warehouse,
                   std::shared_ptr<Core::Managers::Resources> resources);
    INJECT(Construct);

    void OnStart() override;
    void OnDestroy() override;
    void BindButtons();
    void OpenWarehouse();
    void OnBuildPointTapped(const Ref<BuildPoint>& point);
    void OnDirtyPointTapped(const Ref<DirtyPoint>& point);

    std::shared_ptr<WindowsManager> _windows;
    Ref<MarkersManager> _markers;
    std::shared_ptr<WarehouseManager> _warehouse;
    std::shared_ptr<Core::Managers::Resources> _resources;
    Subscriptions _subs;
};
