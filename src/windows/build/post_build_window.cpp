/*
 * Flies the camera around a new building and then returns to the HUD. Init starts the cutscene and
 * makes the camera follow it through Location, which joins the animated values to the node's
 * place. When the clip ends, the callback adds the toast and closes the window if it is still
 * open. Closing, by the callback or by the skip button, runs Clear, which frees the camera and
 * reopens the HUD.
 */
#include "windows/build/post_build_window.h"

#include "game_ui/hud/hud_window.h"
#include "windows/framework/windows_manager.h"
#include "windows/toasts/message_tosts.h"
#include "windows/toasts/tosts_window.h"

std::optional<CameraLocation> PostBuildCutscene::Location() const {
    if (!Exists()) return std::nullopt;
    CameraLocation location = _location;
    location.Origin = Node().Position();
    return location;
}

void PostBuildCutscene::Go(Vec3 position, std::function<void()> onDone) {
    if (_process.Running()) throw InvalidOperationError("PostBuildCutscene can Go only one per time");
    Node().SetPosition(position);
    _process.Start(Process(std::move(onDone)), *this);
}

Routine PostBuildCutscene::Process(std::function<void()> onDone) {
    co_await _container.Call();
    if (onDone) onDone();
    // By then the camera has long been handed back.
    Node().DestroyAfter(2);
}

void PostBuildWindow::Construct(Ref<Core::CameraMovement::CameraMover> camera,
                                std::shared_ptr<WindowsManager> windows) {
    _camera = std::move(camera);
    _windows = std::move(windows);
}

void PostBuildWindow::OnCreate() {
    CloseOn(_skip);
    // Raised only by an ordinary close, so nothing is reopened while the scene is being left.
    OnDestroying().Subscribe(this, &PostBuildWindow::Clear);
}

void PostBuildWindow::Init(const BuildingCoordinate& coordinate, const Building& building) {
    _camera->SetFreeMotion();
    const auto cutscene = _template.Instantiate();
    _windows->DestroyIfOpen<HudWindow>();
    // After a skip this callback outlives the window, so it holds its own manager and building,
    // and tests the window before closing it.
    cutscene->Go(coordinate.GetWorldBuildingPosition(), [self = Ref<Window>(this), windows = _windows, building] {
        windows->GetOrSpawn<TostsWindow>()->Add<BuildingBuildedTost>(BuildingBuildedRequest(building));
        if (self && !self->IsDestroying()) self->Close();
    });
    _camera->Follow(cutscene);
}

void PostBuildWindow::Clear() {
    if (!_camera) return;
    _camera->SetFreeMotion();
    _windows->GetOrSpawn<HudWindow>();
}
