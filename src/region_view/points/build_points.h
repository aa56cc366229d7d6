#pragma once

#include "region_view/points/build_point.h"

class BuildPointMarkerOrigin;
class ICamera;
class RegionManager;

/// Keeps a point on every free build cell. A cell that loses its building gets none until the next Init.
class BuildPoints : public Component {
public:
    using Condition = std::function<bool(const BuildPoint&)>;

    Template<BuildPoint> _template;
    Ref<BuildPointMarkerOrigin> _origin;

    void Construct(std::shared_ptr<BuildPoint::Fabric> fabric, std::shared_ptr<RegionManager> region,
                   std::shared_ptr<BuildingCoordinatesFunc> coordinates);
    void Init(std::shared_ptr<ICamera> camera);

    const IEvent<Ref<BuildPoint>>& Tapped() const { return _tapped; }
    /// Highlights the player's ready points, for placing a building.
    void EnableSignature() { SetSignature(true); }
    void DisableSignature() { SetSignature(false); }
    /// Of equally near points, the oldest. Empty when none meets the condition.
    Ref<BuildPoint> GetClosest(Vec3 worldPoint, const Condition& condition = nullptr) const;

private:
    INJECT(Construct);

    void OnDestroy() override { _subs.TryDispose(); }
    void Clear();
    void TrySpawn(const UnitPtr<BuildCell>& cell);
    void TryDestroy(const UnitPtr<BuildCell>& cell);
    void SetSignature(bool signature);

    std::shared_ptr<BuildPoint::Fabric> _fabric;
    std::shared_ptr<RegionManager> _region;
    std::shared_ptr<BuildingCoordinatesFunc> _coordinates;
    OrderedMap<UnitPtr<BuildCell>, Ref<BuildPoint>> _spawnedBuildPoints;
    Event<Ref<BuildPoint>> _tapped;
    Subscriptions _subs;
    bool _signature = false;
};
