#include "windows/popups/pop_up_motion.h"

#include "engine/platform/screen.h"

void PopUpMotion::Construct(Ref<Core::CameraMovement::CameraMover> camera, Ref<RegionPresenter> region) {
    _camera = std::move(camera);
    _region = std::move(region);
}

void PopUpMotion::Enable(int buildingId) {
    Enable(_region->GetBuildingLocation(buildingId).Position);
}

void PopUpMotion::Enable(Vec3 position) {
    _buildingPosition = position;
    _active = true;
    OnUpdate();
}

void PopUpMotion::Disable() {
    if (_camera) _camera->SetFreeMotion();
    _active = false;
}

bool PopUpMotion::InBounds(ui::Box& target, ui::Box& area) {
    const engine::Rect inner = target.ScreenRect();
    return inner.Intersection(area.ScreenRect()) == inner;
}

void PopUpMotion::OnUpdate() {
    if (!_active || !_camera) return;
    Move();
    if (!InBounds(*_bounds, *_area)) MoveCameraToCenter();
}

void PopUpMotion::Move() {
    _movable->Node().SetPosition(_camera->Camera()->WorldToScreenPoint(_buildingPosition) * Vec3(1, 1, 0));
}

void PopUpMotion::MoveCameraToCenter() {
    const Vec2 away = engine::Normalized(_bounds->ScreenRect().Center() - _area->ScreenRect().Center());
    const Vec2 screen = engine::Screen::Size();
    _camera->Move(Vec3(away.x, 0, away.y) * std::min(screen.x, screen.y) * _speed * Time::Delta(), true);
}
