#pragma once

#include "engine/render/collider.h"
#include "region_view/buildings/building_view.h"
#include "region_view/markers/marker.h"

class BuildingMarker;
class MarkersManager;
class WindowsManager;

/// A townhall or a production building. The player's own townhall opens its window on a tap; their other buildings
/// carry a marker that does.
class CraftBuildingView : public BuildingView, public IMarkerTarget {
public:
    Template<BuildingMarker> _marker;
    Ref<engine::BoxCollider> _collider;
    Vec3 _localOffset;

    void Construct(Ref<MarkersManager> markers, std::shared_ptr<::Fabric<BuildingMarker>> fabric,
                   std::shared_ptr<WindowsManager> windows);

    engine::Bounds Bounds() const override { return _collider->WorldBounds(); }
    Vec3 Position() const override { return Node().TransformPoint(_localOffset); }
    bool ShouldShow() const override { return true; }
    Ref<UI::Markers::Marker> InstantiateMarker(Vec3 position, SceneObject& parent) override;

private:
    INJECT(Construct);

    void OnInited() override;
    void OnDestroy() override;

    Ref<MarkersManager> _markers;
    std::shared_ptr<::Fabric<BuildingMarker>> _fabric;
    std::shared_ptr<WindowsManager> _windows;
    Subscription _sub;
};

/// Tells about another player's building when it is tapped.
class NeighbourBuilding : public Component {
public:
    Ref<BuildingView> _buildingView;

    void Construct(std::shared_ptr<WindowsManager> windows) { _windows = std::move(windows); }

private:
    INJECT(Construct);

    void OnCreate() override { _buildingView->Tapped().Subscribe(this, &NeighbourBuilding::OpenWindow); }
    void OpenWindow(const Ref<BuildingView>& view);

    std::shared_ptr<WindowsManager> _windows;
};
