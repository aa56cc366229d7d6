/*
 * Brings every registered target's unit up to date in a late update, then restores the drawing
 * order. A unit is shared between the lookup pool and the sort pool, so the two must gain and lose
 * it together. The per-unit update makes, hides and destroys markers, while placing and scaling
 * happen only for targets in focus. A newly made marker sets a flag that the sort at the end of
 * the same update picks up.
 */
#include "region_view/markers/markers_manager.h"

#include "foundation/objects/object_extentions.h"
#include "region_view/camera/camera_facade.h"

void MarkersManager::Register(const Ref<IMarkerTarget>& marker) {
    // A target registered twice starts over with a new unit, so it never has two in the sort pool.
    Unregister(marker);
    _pool[marker] = _sortPool.emplace_back(std::make_shared<Unit>(Unit{marker}));
}

void MarkersManager::Unregister(const Ref<IMarkerTarget>& marker) {
    const auto entry = _pool.extract(marker);
    if (!entry) return;
    ObjectExtentions::TryDestroySceneObject(entry.mapped()->Pin);
    std::erase(_sortPool, entry.mapped());
}

void MarkersManager::OnLateUpdate() {
    if (Global<Switch>().forceDisable || !_root || !_camera) return;
    // By index and by copy, since making a marker may register or unregister a target.
    for (size_t i = 0; i < _sortPool.size(); ++i) engine::Guarded([&] { UpdateUnit(*std::shared_ptr(_sortPool[i])); });
    Sort();
}

void MarkersManager::UpdateUnit(Unit& unit) {
    unit.InFocus = unit.target && unit.target->ShouldShow() && _camera->IsObjectVisible(unit.target->Bounds());
    if (unit.InFocus && !unit.Pin) {
        unit.Pin = unit.target->InstantiateMarker(GetMarkerPosition(*unit.target), _root->GetRoot());
        unit.awakeTime = Time::Now();
        _orderStale = true;
    }
    if (!unit.Pin) return;

    unit.Pin->SetFocus(unit.InFocus);
    if (unit.InFocus) return SyncMarkerPosition(unit);
    unit.Pin->Node().SetLocalScale(0);
    unit.InvisibleDuration += Time::Delta();
    if (unit.InvisibleDuration > static_cast<float>(_destroyAfterSecondsInvisible)) unit.Pin->Node().Destroy();
}

void MarkersManager::SyncMarkerPosition(Unit& unit) {
    UI::Markers::Marker& marker = *unit.Pin;
    const float distance = glm::distance(unit.target->Position(), _camera->Location().Position);
    const bool visible =
        distance >= static_cast<float>(marker._minDistance) && distance <= static_cast<float>(marker._maxDistance);
    // Coming back into range restarts the rise, as making a marker does.
    if (!std::exchange(unit.visible, visible) && visible) unit.awakeTime = Time::Now();

    float scale = GetRizeScale(unit) * static_cast<float>(_scaleFactor) / std::max(distance, 1.f);
    // Only shrinking is softened: a computed scale of 0.4 with an affect of 0.5 becomes 1 - 0.6 *
    // 0.5 = 0.7.
    if (scale < 1) scale = 1 - (1 - scale) * Clamp01(marker._distanceAffect);
    marker.Node().SetPosition(GetMarkerPosition(*unit.target)).SetLocalScale(visible ? scale : 0);
    marker.OnZoomChanged(distance);
    unit.InvisibleDuration = 0;
    unit.SqrDistance = distance * distance;
}

Vec3 MarkersManager::GetMarkerPosition(const IMarkerTarget& target) const {
    return {Vec2(_camera->WorldToScreenPoint(target.Position())), 0};
}

float MarkersManager::GetRizeScale(const Unit& unit) const {
    const float elapsed = Time::Now() - unit.awakeTime;
    // The comparison also keeps a duration of zero from being divided by.
    return elapsed >= _rizeDuration ? 1 : _rize(elapsed / _rizeDuration);
}

void MarkersManager::Sort() {
    // The flag is read and cleared first, since a new marker needs its sibling index even when the
    // distances are already in order.
    if (!std::exchange(_orderStale, false) && std::ranges::is_sorted(_sortPool, std::greater(), &Unit::SqrDistance))
        return;
    std::ranges::stable_sort(_sortPool, std::greater(), &Unit::SqrDistance);
    for (int place = 0; const auto& unit : _sortPool) {
        if (unit->Pin) unit->Pin->Node().SetSiblingIndex(place++);
    }
}
