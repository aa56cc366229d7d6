#pragma once

#include "engine/ui/button.h"
#include "foundation/reactive/updatable_collection.h"
#include "server/records/building.h"
#include "windows/framework/window.h"

class LoginManager;
class RegionManager;
class RegionPresenter;
class TownhallPointer;
namespace Core::CameraMovement {
class CameraMover;
}
namespace Core::Managers {
class Buildings;
}

/// Announces a running contest, at most once in two days. A player who cannot take part yet is told what to do
/// first: contest orders arrive only at a contest depot, and the townhall must be high enough to build one.
class CompetitionsAvalableWindow : public Window {
public:
    Ref<ui::Button> _exit, _goToOrders;
    Ref<ui::Text> _invitation, _goToOrdersLabel;

    static bool CanShow();

private:
    void Construct(Ref<Core::CameraMovement::CameraMover> camera, Ref<RegionPresenter> regionPresenter,
                   std::shared_ptr<RegionManager> region, std::shared_ptr<LoginManager> login,
                   std::shared_ptr<Core::Managers::Buildings> schemes, std::shared_ptr<TownhallPointer> townhall);
    INJECT(Construct);

    void OnCreate() override;
    UnitPtr<Building> FindParking() const;
    void Explain(const Core::Managers::Buildings& schemes, const TownhallPointer& townhall);
    void GoToOrders();

    Ref<Core::CameraMovement::CameraMover> _camera;
    Ref<RegionPresenter> _presenter;
    std::shared_ptr<RegionManager> _region;
    int _playerId = 0;
};
