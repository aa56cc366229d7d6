#pragma once

#include "foundation/prelude.h"

class BoidMarkers;

/// Lets a marker's body give way to its neighbours while its anchor stays on the target. All in screen pixels.
class BoidMarker : public Component {
public:
    struct Bounds2D {
        /// How far a marker with these half sizes reaches in the direction at `angle` degrees from the x axis.
        static float Distance(Vec2 radiuses, float angle);
    };

    Vec2 _avoidBounds;
    Ref<SceneObject> _movable;
    Ref<SceneObject> _origin;
    float _smooth = 0.1f;
    /// Where the solver wants the body.
    Vec2 WorldPosition;

    void Construct(Ref<BoidMarkers> markers);
    void Refresh();
    Vec2 ToOriginDirection() const { return Vec2(_origin->Position()) - WorldPosition; }
    float GetAvgScale() const;

private:
    INJECT(Construct);

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    int UpdateOrder() const override { return kAfterMarkers; }

    static constexpr int kAfterMarkers = 30;

    Ref<BoidMarkers> _markers;
    Vec2 _velocity;
    Vec2 _previousOriginPosition;
    Vec2 _bodyPosition;
};

/// Pushes overlapping markers apart, and pulls each back to where it belongs.
class BoidMarkers : public Component {
public:
    float _avoidanceRadiusCounter = 1;
    float _avoidancePower = 1;
    float _originMagnetismPower = 1;
    bool _useSmoothDamp = false;
    float _motionSmooth = 0.1f;

    void Register(BoidMarker& marker);
    void Unregister(BoidMarker& marker);

private:
    struct Member {
        Ref<BoidMarker> marker;
        Vec2 velocity;
        /// This frame's overlaps: their pushes summed, and how many there are.
        Vec2 push;
        int overlaps = 0;
    };

    void OnLateUpdate() override;
    int UpdateOrder() const override { return kAfterMembers; }
    void UpdateDistances();

    static constexpr int kAfterMembers = 40;

    std::vector<Member> _markers;
};

/// Joins hand-placed markers to a solver, to try settings out without a container.
class BoidMarkersTest : public Component {
public:
    Ref<BoidMarkers> _solver;
    std::vector<Ref<BoidMarker>> _markers;

private:
    void OnEnable() override;
};
