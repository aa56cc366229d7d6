#pragma once

#include "foundation/objects/transform_location.h"

namespace engine {
class Camera;
}

/// What the rest of the game may ask of the camera that shows the world.
class ICamera {
public:
    virtual ~ICamera() = default;

    virtual float OrthographicSize() const = 0;
    virtual void SetOrthographicSize(float size) = 0;
    virtual Mat4 ProjectionMatrix() const = 0;
    virtual TransformLocation Location() const = 0;
    /// The horizontal and the vertical field of view, in degrees.
    virtual Vec2 FOW() const = 0;
    virtual engine::Ray ScreenPointToRay(Vec2 position) const = 0;
    /// Screen pixels, with the depth in z.
    virtual Vec3 WorldToScreenPoint(Vec3 position) const = 0;
    virtual bool IsObjectVisible(const engine::Bounds& bounds) const = 0;
};

namespace ICameraExtentions {

/// Whether the point falls within the screen's edges, whatever its depth.
bool IsPointVisible(const ICamera& camera, Vec3 worldPoint);

} // namespace ICameraExtentions

/// One camera.
class CameraDecorator : public Object, public ICamera {
public:
    explicit CameraDecorator(Ref<engine::Camera> camera) : _camera(std::move(camera)) {}

    float OrthographicSize() const override;
    void SetOrthographicSize(float size) override;
    Mat4 ProjectionMatrix() const override;
    TransformLocation Location() const override;
    Vec2 FOW() const override;
    engine::Ray ScreenPointToRay(Vec2 position) const override;
    Vec3 WorldToScreenPoint(Vec3 position) const override;
    bool IsObjectVisible(const engine::Bounds& bounds) const override;

private:
    Ref<engine::Camera> _camera;
};

/// The cameras of a rig: the first answers every question, and all take every setting.
class CamerasDecorator final : public CameraDecorator {
public:
    explicit CamerasDecorator(std::vector<Ref<engine::Camera>> cameras)
        : CameraDecorator(cameras.at(0)), _cameras(std::move(cameras)) {}

    void SetOrthographicSize(float size) override;
    void SetCippingPlanes(float near, float far);

private:
    std::vector<Ref<engine::Camera>> _cameras;
};
