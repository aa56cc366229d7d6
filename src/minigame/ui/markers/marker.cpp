/*
 * Keeps a marker over its goal on screen and does nothing in frames where neither goal nor camera
 * has changed place. A new goal, camera or scale clears the remembered places, which forces the
 * next late update to move it.
 */
#include "minigame/ui/markers/marker.h"

#include "minigame/model/camera/camera_scaler.h"

namespace Emberfold::UI {

void Marker::Follow(Ref<SceneObject> goal, Ref<engine::Camera> camera) {
    _goal = std::move(goal);
    _camera = std::move(camera);
    _placedFor.reset();
}

void Marker::OnCreate() {
    Rescale(CameraScaler::ScaleCoefficient());
    CameraScaler::ScaleChanged().Add(this, &Marker::Rescale);
}

void Marker::OnLateUpdate() {
    if (!_goal || !_camera) return;
    const std::pair places(_goal->Position(), _camera->Node().Position());
    // The exchange stores this frame's places while handing back the last ones for comparison.
    if (std::exchange(_placedFor, places) == places) return;
    const Vec2 onScreen = _camera->WorldToScreenPoint(places.first + _worldOffset);
    Node().SetPosition({onScreen + _canvasOffset * Node().WorldScale().x, 0});
}

void Marker::Rescale(float coefficient) {
    Node().SetLocalScale(coefficient);
    _placedFor.reset();
}

} // namespace Emberfold::UI
