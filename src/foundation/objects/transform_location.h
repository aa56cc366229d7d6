#pragma once

#include "engine/prelude.h"

/// A position and a rotation.
struct TransformLocation {
    Vec3 Position;
    Quat Rotation;

    TransformLocation() = default;
    TransformLocation(Vec3 position, Quat rotation) : Position(position), Rotation(rotation) {}
    /// Where the object is in the world.
    TransformLocation(const SceneObject& object) : Position(object.Position()), Rotation(object.Rotation()) {}

    /// `t` is clamped.
    static TransformLocation Lerp(const TransformLocation& from, const TransformLocation& to, float t) {
        return {engine::Lerp(from.Position, to.Position, t), engine::Slerp(from.Rotation, to.Rotation, t)};
    }

    Vec3 Forward() const { return Rotation * engine::kForward; }
    Mat4 AsMatrix() const { return engine::Compose(Position, Rotation); }

    /// Takes this as local to the origin, and gives where that is in the origin's own space.
    TransformLocation RelativeTo(const TransformLocation& origin) const {
        return {origin.Rotation * Position + origin.Position, origin.Rotation * Rotation};
    }
};

namespace TransformLocationExtentions {

inline TransformLocation GetLocation(const SceneObject& object) {
    return object;
}

inline void SetLocation(SceneObject& object, const TransformLocation& location) {
    object.SetPosition(location.Position).SetRotation(location.Rotation);
}

} // namespace TransformLocationExtentions
