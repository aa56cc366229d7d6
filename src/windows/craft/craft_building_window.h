#pragma once

#include "region_view/buildings/region_presenter.h"
#include "region_view/camera/camera_mover.h"
#include "server/records/building.h"
#include "services/analytics/game_analytics.h"
#include "state/catalogs/buildings.h"
#include "state/catalogs/resources.h"
#include "state/quests/model/quest_enums.h"
#include "windows/framework/window.h"

class AbstractEnergy;
class BuildingInfoLevelUp;
class CraftManager;
class ResourceGroup;
class UnionWarehouse;
class WarehouseManager;
class WindowsManager;

/// Where the player crafts in one of their buildings. It takes the HUD's place and holds the camera on the building.
class CraftBuildingWindow : public Window {
public:
    Ref<ui::Button> _exit;
    std::vector<Ref<AbstractEnergy>> _energy;
    Ref<ResourceGroup> _resources;
    Vec3 _cameraOffset;

    /// Again for another building.
    void Init(UnitPtr<Building> building);
    /// The building shown. Every Init notifies.
    const IUpdatable<UnitPtr<Building>>& Target() const { return _target; }

private:
    void Construct(std::shared_ptr<CraftManager> craft, std::shared_ptr<WarehouseManager> warehouse,
                   std::shared_ptr<Resources> resourceCatalog, std::shared_ptr<WindowsManager> windows,
                   Ref<Core::CameraMovement::CameraMover> camera, Ref<RegionPresenter> region,
                   std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);
    void OnDestroy() override;
    void Exit();

    std::shared_ptr<CraftManager> _craft;
    std::shared_ptr<WarehouseManager> _warehouse;
    std::shared_ptr<Resources> _resourceCatalog;
    std::shared_ptr<WindowsManager> _windows;
    Ref<Core::CameraMovement::CameraMover> _camera;
    Ref<RegionPresenter> _region;
    std::shared_ptr<GameAnalytics> _analytics;
    std::shared_ptr<UnionWarehouse> _everything;
    Updatable<UnitPtr<Building>> _target;
};

/// Keeps the name, level and level-up button of the craft window on the building that it shows.
class CraftBuildingHeading : public Component {
public:
    Ref<CraftBuildingWindow> _window;
    Ref<ui::Text> _name, _level;
    Ref<BuildingInfoLevelUp> _levelUp;

private:
    void Construct(std::shared_ptr<Buildings> schemes);
    INJECT(Construct);
    void OnCreate() override;
    void OnDestroy() override { _sub.Dispose(); }
    void OnTargetChanged(const UnitPtr<Building>& building);

    std::shared_ptr<Buildings> _schemes;
    Subscription _sub;
};
