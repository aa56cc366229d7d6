#pragma once

#include <unordered_map>

#include "foundation/objects/transform_location.h"
#include "region_view/buildings/building_view.h"
#include "region_view/effects/building_build.h"
#include "region_view/masks/mask.h"

class LoginManager;
class RegionManager;
namespace Core::Managers {
class Buildings;
}

struct BuildingViewCatalog {
    Template<BuildingView> _townhall;
    Template<BuildingView> _craft;
    Template<BuildingView> _parking;
    Template<BuildingView> _contestParking;

    const Template<BuildingView>& GetTemplate(int schemeId) const;
};

/// Keeps a view for every building of the region, and the masks of where the player's land is.
class RegionPresenter : public Component {
public:
    BuildingViewCatalog _catalog;
    Template<BuildingBuild> _buildEffect;
    float _verticalOffset = 1;
    /// In cells.
    int _cullingRadius = 3;

    void Construct(std::shared_ptr<BuildingView::Fabric> fabric, std::shared_ptr<RegionManager> region,
                   std::shared_ptr<Core::Managers::Buildings> buildings, std::shared_ptr<LoginManager> login,
                   std::shared_ptr<BuildingCoordinatesFunc> coordinates);
    void Init();

    /// The position of every cell and building of the player's: those there at Init, and then each new one.
    const IEvent<Vec3>& PlayerBuildPointSpawned() const { return _playerBuildPointSpawned; }
    std::shared_ptr<const IReadOnlyMask> Culling() const { return _culling; }
    std::shared_ptr<const IReadOnlyMask> Forest() const { return _forest; }
    /// For a building without a view, all zeros: the rotation too, which no real one is.
    TransformLocation GetBuildingLocation(int buildingId) const;

private:
    INJECT(Construct);

    void OnDestroy() override { _subs.TryDispose(); }
    void OnBuildPointCreated(const UnitPtr<BuildCell>& cell);
    void ReportCell(const BuildCell& cell);
    /// Empty, and reported, for an unknown scheme.
    Ref<BuildingView> OnBuildingCreated(const UnitPtr<Building>& unit);
    void OnBuildingBuilded(const UnitPtr<Building>& unit);
    void OnBuildingDestroying(const UnitPtr<Building>& unit);

    std::shared_ptr<BuildingView::Fabric> _fabric;
    std::shared_ptr<RegionManager> _region;
    std::shared_ptr<Core::Managers::Buildings> _catalogBuildings;
    std::shared_ptr<BuildingCoordinatesFunc> _coordinates;
    int _playerId = 0;

    std::shared_ptr<CullingMask> _culling;
    std::shared_ptr<ForestMask> _forest;
    std::optional<ComponentPool<BuildingBuild>> _effects;
    std::unordered_map<int, Ref<BuildingView>> _spawnedBuildings;
    Event<Vec3> _playerBuildPointSpawned;
    Subscriptions _subs;
};
