#pragma once

#include "engine/ui/box.h"
#include "region_view/buildings/region_presenter.h"
#include "region_view/camera/camera_mover.h"

/// Keeps a pop-up attached to a point of the world, and pans the camera while the pop-up sticks out of the safe area.
class PopUpMotion : public Component {
public:
    /// What is put on the point, what must stay in view, and where it must stay.
    Ref<ui::Box> _movable, _bounds, _area;
    /// World units a second, for each pixel of the screen's shorter side.
    float _speed = 0.1f;

    void Enable(int buildingId);
    void Enable(Vec3 position);
    /// Also hands the camera back to the player.
    void Disable();

    static bool InBounds(ui::Box& target, ui::Box& area);

private:
    void Construct(Ref<Core::CameraMovement::CameraMover> camera, Ref<RegionPresenter> region);
    INJECT(Construct);

    void OnUpdate() override;
    void Move();
    void MoveCameraToCenter();

    Ref<Core::CameraMovement::CameraMover> _camera;
    Ref<RegionPresenter> _region;
    bool _active = false;
    Vec3 _buildingPosition;
};
