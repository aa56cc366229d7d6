#pragma once

#include "region_view/camera/camera_mover.h"
#include "region_view/points/build_points.h"
#include "region_view/points/dirty_points_presenter.h"
#include "state/building/townhall_pointer.h"
#include "windows/build/abstract_build_window.h"
#include "windows/build/build_window_ghost.h"
#include "windows/displays/resource_price.h"

/// The placement mode: a ghost of the building stands on a free plot until the player confirms or gives up.
class AltBuildWindow : public AbstractBuildWindow {
public:
    ResourcesPrice _buildPrice;
    Ref<ui::Button> _build, _hide, _rotate;
    Template<BuildWindowGhost> _ghostTemplate;
    std::string _noBuildPointKey = "ui_build_no_buildpoint";

    /// On the free plot nearest to where the camera looks. Closes with a message when it cannot be placed.
    void Init(const Building& building);
    void Init(const Building& building, const Ref<BuildPoint>& point);
    void Hide(bool showHud);

private:
    void Construct(Ref<BuildPoints> builder, Ref<Core::CameraMovement::CameraMover> camera,
                   std::shared_ptr<TownhallPointer> townhall, Ref<DirtyPointsPresenter> dirtyPoints);
    INJECT(Construct);

    void OnCreate() override;
    void OnDestroy() override;
    Task<> Build();
    void Rotate();
    void TrySelectBuildPoint(const Ref<BuildPoint>& point);
    void FindBuildPoint(Vec3 position);
    void SelectBuildPoint(const Ref<BuildPoint>& point);
    void UpdateGhost();
    Vec3 GetCameraLookPoint() const;

    Ref<BuildPoints> _builder;
    Ref<Core::CameraMovement::CameraMover> _camera;
    std::shared_ptr<TownhallPointer> _townhall;
    Ref<DirtyPointsPresenter> _dirtyPoints;
    Subscription _sub;

    Building _building;
    /// The chosen plot's place, which outlasts its point.
    std::optional<BuildingCoordinate> _point;
    int _rotation = 0;
    Ref<BuildWindowGhost> _ghost;
};
