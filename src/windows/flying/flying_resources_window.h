#pragma once

#include "foundation/timing/unit_routine.h"
#include "windows/framework/window.h"

class Sparks;

/// An icon that flies along a random curve and bursts where it lands.
class FlyingResource : public Component {
public:
    Ref<SceneObject> _activeRoot;
    Ref<Sparks> _finish;
    Ref<ui::Image> _image;
    /// How far the curve's middle may stray, as a share of half the way.
    float _midPointRelativeOffset = 0.5f;
    float _minDuration = 0.5f;
    float _maxDuration = 0.5f;

    void Init(int resourceId, Vec3 start, Vec3 end);
    bool Busy() const { return _process.Running(); }

private:
    Routine Fly(Vec3 start, Vec3 middle, Vec3 end, float seconds);

    UnitRoutine _process;
};

/// Hosts the flying icons, and keeps those that have landed for the next flight.
class FlyingResourcesWindow : public Window {
public:
    Template<FlyingResource> _template;
    Ref<SceneObject> _root;

    void Emit(int resourceId, Vec3 start, Vec3 end) { GetFreeResource()->Init(resourceId, start, end); }

private:
    Ref<FlyingResource> GetFreeResource();

    std::vector<Ref<FlyingResource>> _pool;
};
