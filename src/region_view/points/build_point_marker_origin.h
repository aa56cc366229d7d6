#pragma once

#include "engine/render/collider.h"
#include "foundation/timing/unit_routine.h"
#include "region_view/markers/marker.h"

class BuildPoint;
class BuildPointMarker;
class BuildPoints;
class ICamera;
class MarkersManager;

/// Carries the "build here" marker. It settles on the player's ready point nearest to the middle of the view, and
/// moves on only when it is out of sight or its point is gone, and the camera has come to rest.
class BuildPointMarkerOrigin : public Component, public IMarkerTarget {
public:
    class CameraObserver {
    public:
        /// How long the camera must stand still to count as resting.
        float _claimTimeOffset = 2;

        void Init(std::shared_ptr<ICamera> camera);
        void Update();
        bool Rests() const { return Time::Now() > _lastMoveTime + _claimTimeOffset; }
        bool OutOfView(const engine::Bounds& bounds) const;
        bool Sees(Vec3 point) const;
        /// Where the camera's axis meets the ground.
        Vec3 CalculateLookPoint() const;

    private:
        std::shared_ptr<ICamera> _camera;
        Vec3 _previousPosition;
        float _lastMoveTime = 0;
    };

    CameraObserver _observer;
    Ref<engine::BoxCollider> _bounds;
    Vec3 _offset;
    Template<BuildPointMarker> _template;

    void Construct(Ref<MarkersManager> markers);
    void Init(std::shared_ptr<ICamera> camera, Ref<BuildPoints> builder);
    /// As if its point had been tapped.
    void Tap();

    engine::Bounds Bounds() const override { return _bounds->WorldBounds(); }
    Vec3 Position() const override { return Node().TransformPoint(_offset); }
    bool ShouldShow() const override { return !BuildPointChanged(); }
    Ref<UI::Markers::Marker> InstantiateMarker(Vec3 position, SceneObject& parent) override;

private:
    INJECT(Construct);

    void OnDestroy() override;
    bool BuildPointChanged() const;
    bool NeedsNewPoint() const { return BuildPointChanged() || _observer.OutOfView(Bounds()); }
    Routine Process();
    void RecalculateBuildPoint();

    Ref<MarkersManager> _markers;
    Ref<BuildPoints> _builder;
    Ref<BuildPoint> _buildPoint;
    Ref<BuildPointMarker> _currentMarker;
    UnitRoutine _process;
};
