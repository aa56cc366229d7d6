/*
 * Finds where rays meet boxes by turning the ray into each box's unrotated frame. The many-hit
 * cast filters live colliders by layer and distance, then sorts; the single cast runs it and takes
 * the front hit.
 */
#include "engine/render/collider.h"

namespace engine {

std::optional<float> BoxCollider::Raycast(const Ray& ray) const {
    const Vec3 scale = Node().WorldScale();
    if (scale.x * scale.y * scale.z == 0) return std::nullopt;
    const Quat back = glm::conjugate(Node().Rotation());
    // Turning and shifting keep lengths, so a distance found along this ray also holds along the
    // world ray.
    const Ray unturned{back * (ray.origin - Node().Position()), back * ray.direction};
    return Bounds::Around(_center * scale, glm::abs(_size * scale)).Raycast(unturned);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RaycastHit> hits;
    LiveSet<BoxCollider>::ForEach([&](BoxCollider& collider) {
        if (!(layers & MaskOf(collider.Node().Layer()))) return;
        const auto distance = collider.Raycast(ray);
        if (distance && *distance <= maxDistance) hits.push_back({collider, ray.At(*distance), *distance});
    });
    // Stable, so hits at equal distances stay in the order the set was walked.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const auto hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

} // namespace engine
