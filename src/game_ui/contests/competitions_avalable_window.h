#pragma once

#include "engine/ui/button.h"
#include "windows/framework/window.h"

class LoginManager;
class RegionManager;
class RegionPresenter;
namespace Core::CameraMovement {
class CameraMover;
}

/// Announces a running contest, at most once in two days.
class CompetitionsAvalableWindow : public Window {
public:
    Ref<ui::Button> _exit, _goToOrders;

    static bool CanShow();

private:
    void Construct(Ref<Core::CameraMovement::CameraMover> camera, Ref<RegionPresenter> regionPresenter,
                   std::shared_ptr<RegionManager> region, std::shared_ptr<LoginManager> login);
    INJECT(Construct);

    void OnCreate() override;
    void GoToOrders();

    Ref<Core::CameraMovement::CameraMover> _camera;
    Ref<RegionPresenter> _presenter;
    std::shared_ptr<RegionManager> _region;
    int _playerId = 0;
};
