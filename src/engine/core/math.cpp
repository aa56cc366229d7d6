/*
 * Supplies the engine's scalar, rotation, noise and ray calculations on top of glm. Most are pure
 * functions; SmoothDamp carries its state in the caller's velocity, and Encapsulate grows its box
 * in place. The rotation functions share one axis convention, so Euler and EulerAngles must change
 * together. Degenerate input is mostly answered with a zero or an empty optional.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    // Vectors no longer than 0.00001 count as zero, which avoids dividing by a vanishing length.
    return length > 1e-5f ? vector / length : Vector(0);
}

/// The slope of the noise at a lattice point: one of eight directions, picked by a hash.
Vec2 LatticeGradient(int x, int y) {
    static const Vec2 kDirections[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // Unsigned arithmetic lets negative coordinates and overflow wrap in a defined way.
    uint32_t hash = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    // The mask keeps three bits, so the index stays within the eight directions.
    return kDirections[(hash ^ hash >> 13) >> 7 & 7];
}

} // namespace

float InverseLerp(float from, float to, float value) {
    // The range may run backwards: from 10 to 0, the value 7 gives -3 / -10 = 0.3.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to exactly `length`, and a zero length gives
    // not-a-number; both become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped difference is 340, so the result is -20; from 350 to 10 it is 20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return glm::distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x). From 0 towards 10 at rest, with smoothTime 1 and deltaTime 0.5, x is
    // 1, decay about 0.368 and the next value about 2.63.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed; `current - change` below is then the nearer,
    // temporary target.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float impulse = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * impulse) * decay;
    const float next = current - change + (change + impulse) * decay;
    // Arriving, or about to pass, it stops on the target.
    if ((target - current > 0) == (next > target)) {
        velocity = 0;
        return target;
    }
    return next;
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

Quat Euler(float pitch, float yaw, float roll) {
    // Quaternion products apply from right to left, so the roll comes first.
    return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
    // The cosine of the pitch. Near zero, yaw and roll turn about the same line, so roll is set to
    // 0 and the right axis gives the whole turn as yaw.
    const float level = std::hypot(forward.x, forward.z);
    const bool vertical = level < 1e-4f;
    const Vec3 angles = glm::degrees(Vec3(std::atan2(-forward.y, level),
                                          vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
                                          vertical ? 0 : std::atan2(right.y, up.y)));
    // Pitch comes out of atan2 between -90 and 90, so -30 is returned as 330. A pitch beyond that
    // range comes back as an equivalent set of angles.
    return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // With `up` parallel to `forward` the cross product vanishes, so another axis stands in,
    // chosen by z.y so that it cannot be parallel too.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::slerp(from, to, Clamp01(t));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated columns means that a point is scaled first, then rotated, then moved.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

float PerlinNoise(float x, float y) {
    const Vec2 cell = glm::floor(Vec2(x, y));
    const Vec2 within = Vec2(x, y) - cell;
    // Runs from 0 to 1 with zero slope at both ends, so neighbouring cells join smoothly.
    const Vec2 fade = within * within * within * (within * (within * 6.f - 15.f) + 10.f);
    const auto corner = [&](float dx, float dy) {
        // At a lattice point the offset from its own corner is zero, which is why the noise is 0.5
        // there.
        return glm::dot(LatticeGradient(TruncateToInt(cell.x + dx), TruncateToInt(cell.y + dy)), within - Vec2(dx, dy));
    };
    const float low = Lerp(corner(0, 0), corner(1, 0), fade.x);
    const float high = Lerp(corner(0, 1), corner(1, 1), fade.x);
    return 0.5f + 0.5f * Lerp(low, high, fade.y);
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = glm::dot(normal, ray.direction);
    // A ray parallel to the plane never counts as meeting it, even when it starts on it.
    if (std::abs(approach) < 1e-7f) return std::nullopt;
    // Measured in lengths of `direction`: from height 5 straight down with length 1, -5 / -1 = 5.
    const float distance = -DistanceTo(ray.origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

void Bounds::Encapsulate(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min);
    Encapsulate(other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 size = Size();
    // Absolute matrix columns give the new size without visiting eight corners: a quarter turn
    // about y makes (2, 4, 6) into (6, 4, 2).
    return Around(TransformPoint(matrix, Center()),
                  glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y + glm::abs(matrix[2]) * size.z);
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    // Starting at 0 gives 0 from inside and rejects boxes behind the ray, whose `leave` is
    // negative.
    float enter = 0, leave = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        // Without this case, an origin exactly on a face would compute 0 / 0.
        if (ray.direction[axis] == 0) {
            if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        const float a = (min[axis] - ray.origin[axis]) / ray.direction[axis];
        const float b = (max[axis] - ray.origin[axis]) / ray.direction[axis];
        // A negative direction swaps a and b, hence the min and max. From z = -5 along +z, a box
        // from -1 to 1 gives 4 and 6.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace engine
