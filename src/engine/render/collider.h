#pragma once

#include <optional>
#include <vector>

#include "engine/scene/live_set.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A box that rays can hit while it is enabled. It turns and scales with its object.
class BoxCollider final : public Component {
public:
    BoxCollider() = default;
    BoxCollider(Vec3 center, Vec3 size) : _center(center), _size(size) {}

    Vec3 _center;
    Vec3 _size{1};

    Bounds WorldBounds() const { return Bounds::Around(_center, _size).Transformed(Node().LocalToWorld()); }
    /// How far along the ray it enters the box.
    std::optional<float> Raycast(const Ray& ray) const;

private:
    void OnEnable() override { _seat.Take(*this); }
    void OnDisable() override { _seat.Leave(); }

    LiveSet<BoxCollider>::Seat _seat;
};

struct RaycastHit {
    Ref<BoxCollider> collider;
    Vec3 point;
    float distance = 0;
};

namespace Physics {

/// Every collider on the ray, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, LayerMask layers = kAllLayers);
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask layers = kAllLayers);

} // namespace Physics
} // namespace engine
