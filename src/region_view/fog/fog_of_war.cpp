/*
 * Keeps the fog's clusters and its rim in step as buildings appear. A spawned building clears the
 * cells of the check zone around it, in both the cluster and the border's own grid, and the late
 * update then rebuilds whatever became dirty. Init may run again, because it starts by clearing
 * everything.
 */
#include "region_view/fog/fog_of_war.h"

#include "region_view/grid.h"

void FogOfWar::Init(const IEvent<Vec3>& buildingSpawned) {
    Clear();
    Fill(Vec2i(_minClusters), Vec2i(_maxClusters));
    _border.Init(_min, _max, true, _yOffset);
    _sub = buildingSpawned.Subscribe(this, &FogOfWar::OnBuildingSpawned);
}

Vec3 FogOfWar::ToGlobal(int x, int y) const {
    return (Vec3(x, 0, y) + Vec3(0.5f, 0, 0.5f)) * static_cast<float>(_clusterResolution) * RegionGrid::kCellSize;
}

void FogOfWar::Clear() {
    _sub.Dispose();
    _border.Clear();
    for (const auto& [position, cluster] : std::exchange(_clusters, {})) cluster->Node().Destroy();
    _reported = false;
}

void FogOfWar::Fill(Vec2i min, Vec2i max) {
    for (int x = min.x; x <= max.x; ++x) {
        for (int y = min.y; y <= max.y; ++y) {
            Ref<FogCluster>& cluster = _clusters[{x, y}];
            // Clusters that exist are left alone, so the cells already cleared in them stay
            // cleared.
            if (cluster) continue;
            cluster = _template.Instantiate(Node());
            cluster->Init({x, y}, _clusterResolution, RegionGrid::kCellSize, true, _yOffset);
        }
    }
    _filledMin = min;
    _filledMax = max;
}

void FogOfWar::OnBuildingSpawned(Vec3 position) {
    for (const Vec2i& offset : _checkZone) DisableCell(RegionGrid::CellOf(position) + offset);
    _reported = true;
}

void FogOfWar::DisableCell(Vec2i cell) {
    const Vec2i cluster = FogCluster::Of(cell, _clusterResolution);
    // Grows the whole rectangle, not just the one cluster, so no gaps are left. From (0, 0) alone,
    // a cell in cluster (2, -1) adds five clusters. The lookup below relies on this.
    if (!_clusters.contains(cluster)) Fill(glm::min(_filledMin, cluster), glm::max(_filledMax, cluster));
    _clusters.at(cluster)->ChangeCell(false, cell);
    _border.ChangeCell(cell.x, cell.y, false);
}

void FogOfWar::OnLateUpdate() {
    // Taking the flag here lets several reports in one frame share a single rebuild.
    if (!std::exchange(_reported, false)) return;
    if (_border.Dirty()) _border.RecalculateMesh();
    for (const auto& [position, cluster] : _clusters) {
        if (cluster->Dirty()) cluster->RecalculateMesh();
    }
}
