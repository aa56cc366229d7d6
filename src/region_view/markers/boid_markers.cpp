/*
 * Spreads overlapping markers on the screen. For each registered marker the solver sums the pushes
 * of its overlaps, adds a pull towards the anchor and moves WorldPosition, the one value both
 * sides share. The marker itself then eases its body towards that point. Markers join when enabled
 * and leave when disabled.
 */
#include "region_view/markers/boid_markers.h"

float BoidMarker::Bounds2D::Distance(Vec2 radiuses, float angle) {
    const float radians = glm::radians(angle);
    // On the axes this is the half size itself: with half sizes 40 and 10 it gives 40 at 0 degrees
    // and 10 at 90.
    return std::min(std::hypot(radiuses.y, radiuses.x * std::cos(radians)),
                    std::hypot(radiuses.x, radiuses.y * std::sin(radians)));
}

void BoidMarker::Construct(Ref<BoidMarkers> markers) {
    _markers = std::move(markers);
    // The component may have been enabled before the solver was handed over, in which case
    // OnEnable did nothing then. Registering twice does no harm, as Register skips known markers.
    if (IsActiveAndEnabled()) OnEnable();
}

void BoidMarker::OnEnable() {
    if (_markers) _markers->Register(*this);
}

void BoidMarker::OnDisable() {
    if (_markers) _markers->Unregister(*this);
}

void BoidMarker::Refresh() {
    // Starts from where the objects are now. Otherwise a marker enabled again would take the
    // anchor's whole move since it was last active as one shift.
    _velocity = {};
    WorldPosition = _bodyPosition = _movable->Position();
    _previousOriginPosition = _origin->Position();
}

float BoidMarker::GetAvgScale() const {
    return glm::dot(Node().LocalScale(), Vec3(1)) / 3;
}

void BoidMarker::OnLateUpdate() {
    if (!_markers) return;
    const Vec2 origin = _origin->Position();
    const Vec2 shift = origin - std::exchange(_previousOriginPosition, origin);
    // The anchor's movement is applied at once to both the goal and the body, so only the
    // avoidance is smoothed and the marker does not lag behind its target.
    WorldPosition += shift;
    // The body is the anchor's child, so its own place is kept here: reading it back would count the shift twice.
    _bodyPosition = engine::SmoothDamp(_bodyPosition + shift, WorldPosition, _velocity, _smooth, Time::Delta());
    _movable->SetPosition({_bodyPosition, 0});
}

void BoidMarkers::Register(BoidMarker& marker) {
    if (std::ranges::count(_markers, Ref<BoidMarker>(marker), &Member::marker) > 0) return;
    _markers.push_back({marker});
    marker.Refresh();
}

void BoidMarkers::Unregister(BoidMarker& marker) {
    std::erase_if(_markers, [&](const Member& member) { return member.marker.Get() == &marker; });
}

void BoidMarkers::UpdateDistances() {
    for (auto first = _markers.begin(); first != _markers.end(); ++first) {
        const BoidMarker& a = *first->marker;
        for (auto second = first + 1; second != _markers.end(); ++second) {
            const BoidMarker& b = *second->marker;
            const Vec2 apart = a.WorldPosition - b.WorldPosition;
            const float angle = glm::degrees(std::atan2(apart.y, apart.x));
            const auto reach = [angle](const BoidMarker& marker) {
                // The angle enters only through the sizes of its sine and cosine, so one angle
                // serves both markers although they face opposite ways.
                return BoidMarker::Bounds2D::Distance(marker._avoidBounds, angle) * marker.GetAvgScale();
            };
            // How far the two overlap: reaches of 40 and 40 at a distance of 60 give 20, and each
            // is pushed by that much.
            const float depth = _avoidanceRadiusCounter * (reach(a) + reach(b)) - std::hypot(apart.x, apart.y);
            if (depth < 0) continue;
            first->push += engine::Normalized(apart) * depth;
            second->push -= engine::Normalized(apart) * depth;
            ++first->overlaps;
            ++second->overlaps;
        }
    }
}

void BoidMarkers::OnLateUpdate() {
    UpdateDistances();
    for (auto& [marker, velocity, push, overlaps] : _markers) {
        // The mean push, so that a crowd does not fling a marker away: 20 and 10 in the same
        // direction give 15. Both sums are emptied for the next frame, and the floor of 1 avoids
        // dividing by zero.
        const Vec2 avoidance = std::exchange(push, {}) / static_cast<float>(std::max(std::exchange(overlaps, 0), 1));
        const Vec2 motion = avoidance * _avoidancePower + marker->ToOriginDirection() * _originMagnetismPower;
        Vec2& position = marker->WorldPosition;
        position = _useSmoothDamp
                       ? engine::SmoothDamp(position, position + motion, velocity, _motionSmooth, Time::Delta())
                       : position + motion * Time::Delta();
    }
}

void BoidMarkersTest::OnEnable() {
    for (const auto& marker : _markers) marker->Construct(_solver);
}
