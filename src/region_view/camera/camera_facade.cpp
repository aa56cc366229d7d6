/*
 * Passes the game's camera requests on to the engine. CameraDecorator forwards each call to its
 * one camera; CamerasDecorator inherits those answers and applies its settings to the whole list,
 * so that the cameras of a rig stay alike.
 */
#include "region_view/camera/camera_facade.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "foundation/objects/camera_extentions.h"

bool ICameraExtentions::IsPointVisible(const ICamera& camera, Vec3 worldPoint) {
    const Vec2 point = camera.WorldToScreenPoint(worldPoint);
    // Clamping leaves a point unchanged only within the screen, edges included: at a width of 800,
    // x = 800 passes, while 801 becomes 800 and fails.
    return point == glm::clamp(point, Vec2(), engine::Screen::Size());
}

float CameraDecorator::OrthographicSize() const {
    return _camera->_orthographicSize;
}

void CameraDecorator::SetOrthographicSize(float size) {
    _camera->_orthographicSize = size;
}

Mat4 CameraDecorator::ProjectionMatrix() const {
    return _camera->ProjectionMatrix();
}

TransformLocation CameraDecorator::Location() const {
    return _camera->Node();
}

Vec2 CameraDecorator::FOW() const {
    return {CameraExtentions::GetHorizontalFOW(*_camera), _camera->_fieldOfView};
}

engine::Ray CameraDecorator::ScreenPointToRay(Vec2 position) const {
    return _camera->ScreenPointToRay(position);
}

Vec3 CameraDecorator::WorldToScreenPoint(Vec3 position) const {
    return _camera->WorldToScreenPoint(position);
}

bool CameraDecorator::IsObjectVisible(const engine::Bounds& bounds) const {
    return CameraExtentions::IsObjectVisible(*_camera, bounds);
}

void CamerasDecorator::SetOrthographicSize(float size) {
    // The list includes the camera that the base class reads, so OrthographicSize returns the new
    // value.
    for (const auto& camera : _cameras) camera->_orthographicSize = size;
}

void CamerasDecorator::SetCippingPlanes(float near, float far) {
    for (const auto& camera : _cameras) {
        camera->_nearClip = near;
        camera->_farClip = far;
    }
}
