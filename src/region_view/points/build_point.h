#pragma once

#include "engine/render/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/input/tapper.h"
#include "foundation/pools/fabric.h"
#include "region_view/markers/marker.h"
#include "server/records/build_cell.h"
#include "state/coordinates/building_coordinates_func.h"

class BuildPointTerritoryUnit;
class DirtyPointMarker;
class LoginManager;
class MarkersManager;

/// A build cell with nothing on it: still being cleared, or ready to build on.
class BuildPoint : public Component, public Core::UX::ITappable, public IMarkerTarget {
public:
    using Fabric = ::Fabric<BuildPoint>;

    /// Shown while the cell is being cleared.
    Ref<SceneObject> _processEffect;
    /// Shown on the player's own cells.
    Ref<SceneObject> _playerOwner;
    Ref<BuildPointTerritoryUnit> _territory;
    Vec3 _offset;
    Ref<engine::BoxCollider> _bounds;
    Template<DirtyPointMarker> _marker;
    /// These wear the second material while the player may place a building here.
    std::vector<Ref<engine::MeshRenderer>> _renderers;
    std::shared_ptr<engine::Material> _default;
    std::shared_ptr<engine::Material> _signatured;

    void Construct(std::shared_ptr<LoginManager> login, std::shared_ptr<BuildingCoordinatesFunc> coordinates,
                   std::shared_ptr<::Fabric<DirtyPointMarker>> fabric, Ref<MarkersManager> markers);
    void Init(UnitPtr<BuildCell> cell, std::function<void(UnitPtr<BuildCell>)> onBusy,
              std::function<void(Ref<BuildPoint>)> onTapped);

    bool Ready() const;
    bool PlayerOwner() const { return _ownedByPlayer; }
    /// Where the cell is. Position is where its marker goes.
    const BuildingCoordinate& Coordinate() const { return _coordinate; }
    void SetSignature(bool signature);
    void Tap() override { _onTapped(this); }

    engine::Bounds Bounds() const override { return _bounds->WorldBounds(); }
    Vec3 Position() const override { return Node().TransformPoint(_offset); }
    bool ShouldShow() const override;
    Ref<UI::Markers::Marker> InstantiateMarker(Vec3 position, SceneObject& parent) override;

private:
    INJECT(Construct);

    void OnUpdate() override;
    void OnDestroy() override;
    void OnChanged(const BuildCell& cell);
    void UpdateSignature();

    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<BuildingCoordinatesFunc> _coordinates;
    std::shared_ptr<::Fabric<DirtyPointMarker>> _fabric;
    Ref<MarkersManager> _markers;

    UnitPtr<BuildCell> _cell;
    std::function<void(UnitPtr<BuildCell>)> _onBusy;
    std::function<void(Ref<BuildPoint>)> _onTapped;
    BuildingCoordinate _coordinate;
    int64_t _availableTime = 0;
    bool _ownedByPlayer = false;
    bool _signature = false;
    std::optional<bool> _ready;
    Subscription _sub;
};
