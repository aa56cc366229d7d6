/*
 * Mirrors the region's build cells as scene objects, stored under their cells. Init clears the old
 * set, subscribes to the region and then spawns points for the cells already there. A point goes
 * when the region drops its cell or when the point itself reports the cell as busy. Taps are
 * passed on through one event, and the highlight flag is remembered for points that spawn later.
 */
#include "region_view/points/build_points.h"

#include "foundation/objects/object_extentions.h"
#include "region_view/points/build_point_marker_origin.h"
#include "state/region/region_manager.h"

void BuildPoints::Construct(std::shared_ptr<BuildPoint::Fabric> fabric, std::shared_ptr<RegionManager> region,
                            std::shared_ptr<BuildingCoordinatesFunc> coordinates) {
    _fabric = std::move(fabric);
    _region = std::move(region);
    _coordinates = std::move(coordinates);
}

void BuildPoints::Init(std::shared_ptr<ICamera> camera) {
    Clear();
    _origin->Init(std::move(camera), this);
    _subs.push_back(_region->BuildPoints().UnitCreated().Subscribe(this, &BuildPoints::TrySpawn));
    _subs.push_back(_region->BuildPoints().UnitDestoying().Subscribe(this, &BuildPoints::TryDestroy));
    for (const auto& cell : _region->BuildPoints().Collection()) TrySpawn(cell);
}

void BuildPoints::Clear() {
    // The subscriptions go first, so a repeated Init does not leave each region event handled
    // twice.
    _subs.TryDispose();
    for (const auto& [cell, point] : _spawnedBuildPoints) ObjectExtentions::TryDestroySceneObject(point);
    _spawnedBuildPoints.clear();
}

void BuildPoints::TrySpawn(const UnitPtr<BuildCell>& cell) {
    // Turned away before anything is created. If the point reported its cell as busy during its
    // own Init, TryDestroy would find no entry yet, and the point would be stored afterwards all
    // the same.
    if (cell->Current().Busy()) return;
    const auto point =
        _fabric->Instantiate(_template, _coordinates->Get(cell->Current()).GetWorldBuildingPosition(), Node());
    point->Init(cell, engine::Weakly(this, &BuildPoints::TryDestroy),
                engine::Weakly(this, [this](const Ref<BuildPoint>& tapped) { _tapped.Update(tapped); }));
    // A point spawned while highlighting is on must pick it up here, since SetSignature reaches
    // only those already stored.
    point->SetSignature(_signature);
    _spawnedBuildPoints[cell] = point;
}

void BuildPoints::TryDestroy(const UnitPtr<BuildCell>& cell) {
    // The same cell can be reported twice, by its point and by the region; the second report finds
    // no entry and ends here.
    if (!_spawnedBuildPoints.contains(cell)) return;
    ObjectExtentions::TryDestroySceneObject(_spawnedBuildPoints.at(cell));
    _spawnedBuildPoints.erase(cell);
}

void BuildPoints::SetSignature(bool signature) {
    _signature = signature;
    for (const auto& [cell, point] : _spawnedBuildPoints) {
        if (point) point->SetSignature(signature);
    }
}

Ref<BuildPoint> BuildPoints::GetClosest(Vec3 worldPoint, const Condition& condition) const {
    Ref<BuildPoint> closest;
    float least = engine::kInfinity;
    for (const auto& [cell, point] : _spawnedBuildPoints) {
        if (condition && !condition(*point)) continue;
        const float distance = glm::distance(point->Node().Position(), worldPoint);
        // Ties are skipped, so at distances 5, 3 and 3 the second point wins.
        if (distance >= least) continue;
        least = distance;
        closest = point;
    }
    return closest;
}
