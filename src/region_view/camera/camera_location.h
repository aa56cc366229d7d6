#pragma once

#include "foundation/objects/transform_location.h"

/// Where an orbiting camera is, told by what it looks at.
struct CameraLocation {
    Vec3 Origin;
    /// Degrees about the vertical; never wrapped.
    float Rotation = 0;
    /// The distance from the origin.
    float Zoom = 0;
    /// Degrees above the origin.
    float Pitch = 0;

    /// Turns the shorter way; `t` is clamped.
    static CameraLocation Lerp(const CameraLocation& from, const CameraLocation& to, float t) {
        return {engine::Lerp(from.Origin, to.Origin, t),
                from.Rotation + engine::DeltaAngle(from.Rotation, to.Rotation) * Clamp01(t),
                engine::Lerp(from.Zoom, to.Zoom, t), engine::Lerp(from.Pitch, to.Pitch, t)};
    }

    TransformLocation GetLocation() const {
        const Quat facing = Euler(Pitch, Rotation, 0);
        return {Origin - facing * engine::kForward * Zoom, facing};
    }
};

/// Something that the camera can follow. It is an Object, and is not kept alive.
class ICameraLocationSource {
public:
    virtual ~ICameraLocationSource() = default;
    virtual std::optional<CameraLocation> Location() const = 0;
};
