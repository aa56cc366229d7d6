#pragma once

#include <unordered_map>

#include "region_view/markers/marker.h"

class ICamera;

/// Keeps a marker over every registered target that is in view: made on demand, scaled by distance, nearer ones on
/// top, and destroyed after a while out of sight.
class MarkersManager : public Component {
public:
    /// The debug menu's switch, in Global: while it is set, markers stay as they are.
    struct Switch {
        bool forceDisable = false;
    };

    int _destroyAfterSecondsInvisible = 5;
    /// The distance at which a marker has its own size.
    int _scaleFactor = 200;
    float _rizeDuration = 1;
    Curve _rize = Curve::Overshoot();

    void Construct(std::shared_ptr<ICamera> camera) { _camera = std::move(camera); }
    /// Nothing happens without a root.
    void SetMarkersRoot(Ref<IMarkersRoot> markerRootObject) { _root = std::move(markerRootObject); }
    /// Does nothing once another root has taken over.
    void ClearMarkersRoot(const IMarkersRoot& root) {
        if (_root.Get() == &root) _root = nullptr;
    }
    void Register(const Ref<IMarkerTarget>& marker);
    void Unregister(const Ref<IMarkerTarget>& marker);

private:
    INJECT(Construct);

    struct Unit {
        Ref<IMarkerTarget> target;
        Ref<UI::Markers::Marker> Pin;
        bool InFocus = false;
        float InvisibleDuration = 0;
        float SqrDistance = 0;
        float awakeTime = 0;
        /// Within the marker's range of distances.
        bool visible = false;
    };

    void OnLateUpdate() override;
    void UpdateUnit(Unit& unit);
    void SyncMarkerPosition(Unit& unit);
    Vec3 GetMarkerPosition(const IMarkerTarget& target) const;
    float GetRizeScale(const Unit& unit) const;
    void Sort();

    Ref<IMarkersRoot> _root;
    std::shared_ptr<ICamera> _camera;
    std::unordered_map<Ref<IMarkerTarget>, std::shared_ptr<Unit>> _pool;
    /// Farthest first.
    std::vector<std::shared_ptr<Unit>> _sortPool;
    bool _orderStale = false;
};
