#pragma once

#include "foundation/pools/object_pool.h"
#include "region_view/points/dirty_point.h"
#include "server/records/build_cell.h"
#include "state/coordinates/building_coordinates_func.h"

class LoginManager;
class RegionManager;

/// Shows where the player's land can grow. It follows the player's own changes, a frame later, and nobody else's.
class DirtyPointsPresenter : public Component {
public:
    ObjectPool<DirtyPoint> _dirtyPoints;
    Ref<SceneObject> _root;

    /// The absolute cells that border the owner's, are nobody's, and lie in no other chunk's private zone.
    static std::vector<Vec2i> FindCandidates(const RegionInfo& region, Vec2i playerChunk,
                                             const std::vector<BuildCell>& cells, int ownerId);

    void Construct(std::shared_ptr<LoginManager> login, std::shared_ptr<RegionManager> region,
                   std::shared_ptr<BuildingCoordinatesFunc> coordinates);
    void Init();

    const IEvent<Ref<DirtyPoint>>& Tapped() const { return _tapped; }
    bool Visibility() const { return _root->IsActiveSelf(); }
    void SetVisibility(bool visible) { _root->SetActive(visible); }

private:
    INJECT(Construct);

    void OnUpdate() override;
    void OnDestroy() override { _subs.TryDispose(); }
    int PlayerId() const;
    void UpdateBuildPoints();

    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<RegionManager> _region;
    std::shared_ptr<BuildingCoordinatesFunc> _coordinates;
    Event<Ref<DirtyPoint>> _tapped;
    Subscriptions _subs;
    bool _stale = false;
};
