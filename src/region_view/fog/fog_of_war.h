#pragma once

#include <unordered_map>

#include "region_view/fog/fog_cluster.h"
#include "region_view/fog/fog_of_war_border.h"

/// A level sheet of fog over the region, cleared for good around every place that the player holds.
class FogOfWar : public Component {
public:
    /// The square of cells that the rim's grid covers at least.
    int _min = -20;
    int _max = 20;
    /// The square of clusters that is there from the start.
    int _minClusters = 0;
    int _maxClusters = 0;
    int _clusterResolution = 3;
    /// The cells cleared around a place.
    std::vector<Vec2i> _checkZone;
    Template<FogCluster> _template;
    float _yOffset = 40;
    FogOfWarBorder _border{_yOffset};

    /// The meshes follow once a frame, however many places were reported in it.
    void Init(const IEvent<Vec3>& buildingSpawned);
    /// The middle of a cluster, on the ground.
    Vec3 ToGlobal(int x, int y) const;
    std::filesystem::path SaveImage(const std::filesystem::path& folder) const { return _border.SaveImage(folder); }

private:
    void OnLateUpdate() override;
    void OnDestroy() override { _sub.Dispose(); }
    void Clear();
    /// Makes the clusters that are missing between these corners.
    void Fill(Vec2i min, Vec2i max);
    void OnBuildingSpawned(Vec3 position);
    void DisableCell(Vec2i cell);

    std::unordered_map<Vec2i, Ref<FogCluster>> _clusters;
    Vec2i _filledMin;
    Vec2i _filledMax;
    bool _reported = false;
    Subscription _sub;
};
