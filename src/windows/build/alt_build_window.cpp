/*
 * Runs placement: chooses a plot, shows a ghost on it and sends the order when the player
 * confirms. The opening search, taps on plots and drops of the ghost all end in SelectBuildPoint,
 * which stores the coordinate, moves the camera and updates the ghost. A plot must be selected
 * before Build or UpdateGhost runs, because both read `_point` with value(). A successful Init
 * turns the plots' signature on and hides the dirty points; OnDestroy reverses both.
 */
#include "windows/build/alt_build_window.h"

#include "game_ui/hud/hud_window.h"
#include "region_view/grid.h"
#include "windows/build/post_build_window.h"
#include "windows/framework/dialogs/ok_window.h"

namespace {

bool IsReadyBuildPoint(const BuildPoint& point) {
    return point.PlayerOwner() && point.Ready();
}

} // namespace

void AltBuildWindow::Construct(Ref<BuildPoints> builder, Ref<Core::CameraMovement::CameraMover> camera,
                               std::shared_ptr<TownhallPointer> townhall, Ref<DirtyPointsPresenter> dirtyPoints) {
    _builder = std::move(builder);
    _camera = std::move(camera);
    _townhall = std::move(townhall);
    _dirtyPoints = std::move(dirtyPoints);
    _sub.Dispose();
    _sub = _builder->Tapped().Subscribe(this, &AltBuildWindow::TrySelectBuildPoint);
}

void AltBuildWindow::OnCreate() {
    _build->SetListener(this, &AltBuildWindow::Build);
    _hide->SetListener(this, [this] { Hide(true); });
    _rotate->SetListener(this, &AltBuildWindow::Rotate);
}

void AltBuildWindow::OnDestroy() {
    _sub.Dispose();
    // The ghost is made by the first UpdateGhost, so a window that closed for want of a plot or a
    // townhall level has none.
    if (_ghost) _ghost->Node().Destroy();
    if (_builder) _builder->DisableSignature();
    if (_dirtyPoints) _dirtyPoints->SetVisibility(true);
}

void AltBuildWindow::Init(const Building& building) {
    if (_townhall->CurrentLevel() < building.MinTownhallLevel()) {
        Windows().Spawn<OkWindow>()->SetText(
            Format("Cannot build, requrie {0} townhall level", building.MinTownhallLevel()));
    } else if (const auto point = _builder->GetClosest(GetCameraLookPoint(), IsReadyBuildPoint)) {
        // Success leaves here. The two message branches fall through to Hide(true), which closes
        // the window and brings the HUD back.
        return Init(building, point);
    } else {
        Windows().Spawn<OkWindow>()->SetTextByKey(_noBuildPointKey);
    }
    Hide(true);
}

void AltBuildWindow::Init(const Building& building, const Ref<BuildPoint>& point) {
    _building = building;
    _buildPrice.Init(ComputePrice(building));
    SelectBuildPoint(point);
    _builder->EnableSignature();
    _dirtyPoints->SetVisibility(false);
}

void AltBuildWindow::Hide(bool showHud) {
    Close();
    if (!showHud) return;
    _camera->SetFreeMotion();
    Windows().GetOrSpawn<HudWindow>();
}

Task<> AltBuildWindow::Build() {
    const BuildingCoordinate position = _point.value();
    const Building built = co_await AbstractBuildWindow::Build(position, _building, _rotation);
    if (!Exists() || IsDestroying()) co_return;
    Windows().Spawn<PostBuildWindow>()->Init(position, built);
    // Close and not Hide(true), because PostBuildWindow now steers the camera and reopens the HUD
    // itself.
    Close();
}

void AltBuildWindow::Rotate() {
    // Quarter turns that wrap around: 0, 90, 180, 270, then (270 + 90) % 360 = 0.
    _rotation = (_rotation + 90) % 360;
    UpdateGhost();
}

void AltBuildWindow::TrySelectBuildPoint(const Ref<BuildPoint>& point) {
    if (!IsDestroying() && IsReadyBuildPoint(*point)) SelectBuildPoint(point);
}

void AltBuildWindow::FindBuildPoint(Vec3 position) {
    const auto point = _builder->GetClosest(position, IsReadyBuildPoint);
    // If the nearest plot is the one already chosen, nothing is selected and the camera stays put.
    // The ghost still glides back, since its target has not changed.
    if (point && point->Coordinate() != _point && !IsDestroying()) SelectBuildPoint(point);
}

void AltBuildWindow::SelectBuildPoint(const Ref<BuildPoint>& point) {
    _point = point->Coordinate();
    _camera->BuildMotion(_point->GetWorldBuildingPosition());
    UpdateGhost();
}

void AltBuildWindow::UpdateGhost() {
    const Vec3 position = _point.value().GetWorldBuildingPosition() + Vec3(0, RegionGrid::kGroundLevel, 0);
    // Created on the plot the first time; later calls only hand it a new target.
    if (!_ghost)
        _ghost = _ghostTemplate.Instantiate(position)->Init(_building,
                                                            engine::Weakly(this, &AltBuildWindow::FindBuildPoint));
    _ghost->SetPosition(position, _rotation);
}

Vec3 AltBuildWindow::GetCameraLookPoint() const {
    const auto location = _camera->Camera()->Location();
    const engine::Ray sight{location.Position, location.Forward()};
    // The point where the line of sight meets the plane. A miss counts as distance 0, which gives
    // the camera's own position.
    return sight.At(engine::Plane().Raycast(sight).value_or(0));
}
