#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/cancellation.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class SceneObject;

/// A behaviour on a scene object, which owns it.
///
/// Hooks run in this order: create and enable (both once the template that made it has finished), injection and
/// `Init` by whoever instantiated it, start, update, late update, disable, destroy. Create and destroy run whether or
/// not the object is active. An exception that leaves a hook is logged and ends only that call.
class Component : public Object {
public:
    /// The object that carries this component. Throws once that is destroyed.
    SceneObject& Node() const;
    /// Shows or hides the whole object.
    void SetActive(bool active);

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active all the way up.
    bool IsActiveAndEnabled() const { return _live; }

    /// Destroys this component alone, at the end of the frame. For the whole object, `Node().Destroy()`.
    void DestroyComponent();

    /// Runs the first step at once. The routine ends when the object is deactivated or destroyed; on an inactive
    /// object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls back after this much scaled time, on a later frame, unless the component is destroyed first.
    void CallAfter(float seconds, std::function<void()> action);
    /// Cancelled when the component is destroyed.
    CancellationToken Lifetime();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Lower orders update first; equal ones in the order they started.
    virtual int UpdateOrder() const { return 0; }

private:
    friend class SceneObject;
    friend class Stage;

    // A component that leaves these alone is called once and then costs the frame nothing.
    virtual void OnUpdate() { _updates = false; }
    virtual void OnLateUpdate() { _lateUpdates = false; }

    /// Runs the enable or disable hook if the component's state has changed.
    void RefreshLiveness();

    Ref<SceneObject> _node;
    std::vector<RoutineHandle> _routines;
    std::optional<CancellationSource> _lifetime;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _awaitsStart = false;
    bool _dying = false;
    bool _updates = true;
    bool _lateUpdates = true;
};

} // namespace engine
