#pragma once

#include "engine/render/camera.h"

namespace CameraExtentions {

/// In degrees.
inline float GetHorizontalFOW(const engine::Camera& camera) {
    return glm::degrees(2 * std::atan(std::tan(glm::radians(camera._fieldOfView) / 2) * camera.Aspect()));
}

inline std::array<engine::Plane, 6> CalculateFrustumPlanes(const engine::Mat4& worldToProjection) {
    return engine::Frustum::From(worldToProjection).planes;
}

/// True unless the box lies wholly outside one plane of the view.
inline bool IsObjectVisible(const engine::Camera& camera, const engine::Bounds& bounds) {
    return camera.ViewFrustum().Intersects(bounds);
}

} // namespace CameraExtentions
