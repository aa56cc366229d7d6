#pragma once

#include "engine/animation/animator.h"
#include "region_view/camera/camera_mover.h"
#include "server/records/building.h"
#include "services/analytics/game_analytics.h"
#include "state/catalogs/resources.h"
#include "windows/framework/window.h"
#include "windows/producers/resource_history.h"

class CraftManager;
class ResourceDisplay;
class ResourcePromoution;
class ResourceWindowUnits;
class UnionWarehouse;
class WarehouseManager;
class WindowsManager;

/// Where a resource comes from. The player can follow its ingredients, and find their way back.
class ResourceWindow : public Window {
public:
    Ref<ui::Button> _close, _back;
    Ref<ResourceDisplay> _display;
    Ref<ResourceWindowUnits> _units;
    Ref<ResourcePromoution> _promoution;
    Ref<engine::Animator> _animator;
    /// Triggers.
    std::string _next, _previous;

    /// Throws, changing nothing, for a resource that nobody knows. `next` is false on the way back.
    void Init(int resourceId, ResourceHistory history = {}, bool next = true);

private:
    void Construct(std::shared_ptr<Resources> resources, std::shared_ptr<WarehouseManager> warehouse,
                   std::shared_ptr<CraftManager> craft, std::shared_ptr<WindowsManager> windows,
                   Ref<Core::CameraMovement::CameraMover> camera, std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);
    void OnCreate() override;
    void OnDestroy() override;
    void Back();
    void Exit();
    void Build(const Building& building);

    std::shared_ptr<CraftManager> _craft;
    std::shared_ptr<WindowsManager> _windows;
    Ref<Core::CameraMovement::CameraMover> _camera;
    std::shared_ptr<GameAnalytics> _analytics;
    std::shared_ptr<UnionWarehouse> _unionWarehouse;
    ResourceHistory _history;
};
