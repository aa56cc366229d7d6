#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is left-handed: y up, +z forward, and a positive yaw turns +z into +x. The screen is in pixels, y up.
// Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// Drops the fraction and saturates; not-a-number gives 0. Use it instead of a cast.
template <std::integral Integer = int>
Integer TruncateToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

/// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
template <std::floating_point Real>
Real RoundHalfEven(Real value) {
    return std::nearbyint(value);
}

/// Halves go to the even neighbour.
template <std::integral Integer = int>
Integer RoundToInt(double value) {
    return TruncateToInt<Integer>(RoundHalfEven(value));
}

template <std::integral Integer = int>
Integer FloorToInt(double value) {
    return TruncateToInt<Integer>(std::floor(value));
}

template <std::integral Integer = int>
Integer CeilToInt(double value) {
    return TruncateToInt<Integer>(std::ceil(value));
}

/// Not-a-number gives 0.
inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.f) : 0;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where the value lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// The zero vector stays zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

/// One step of critically damped smoothing in its usual cubic approximation. The value settles in about
/// `smoothTime` (0.0001 s at least) and never passes the target; `maxSpeed` caps how fast it may move.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

/// Each component on its own, with its own velocity.
template <glm::length_t N, glm::qualifier Q>
glm::vec<N, float, Q> SmoothDamp(glm::vec<N, float, Q> current, glm::vec<N, float, Q> target,
                                 glm::vec<N, float, Q>& velocity, float smoothTime, float deltaTime,
                                 float maxSpeed = kInfinity) {
    for (glm::length_t i = 0; i < N; ++i) {
        current[i] = SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime, maxSpeed);
    }
    return current;
}

/// Rolls about z, then pitches about x (positive looks down), then yaws about y.
Quat Euler(float pitch, float yaw, float roll);
Quat Euler(Vec3 angles);
/// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Along the shorter arc; `t` is clamped.
Quat Slerp(Quat from, Quat to, float t);

Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4(point, 1);
}

/// Smooth gradient noise, nominally from 0 to 1, and 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }
    /// The point at these shares of the width and height.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal = kUp;
    float offset = 0;

    static Plane Through(Vec3 point, Vec3 normal) { return {normal, -glm::dot(normal, point)}; }
    /// Positive on the side that the normal points to.
    float DistanceTo(Vec3 point) const { return glm::dot(normal, point) + offset; }
    /// How far along the ray it meets the plane, if that lies ahead.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2.f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    /// The box around this one's corners after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
    /// How far along the ray it enters the box; 0 from inside.
    std::optional<float> Raycast(const Ray& ray) const;
};

} // namespace engine

template <>
struct std::hash<engine::Vec2i> {
    size_t operator()(engine::Vec2i cell) const {
        return static_cast<size_t>(static_cast<uint32_t>(cell.x)) << 32 | static_cast<uint32_t>(cell.y);
    }
};
