/*
 * Turns changes of state into hook calls and ties routines, delayed calls and cancellation to the
 * component's life. Activity changes and SetEnabled meet in RefreshLiveness, which compares old
 * and new state. Destruction and first starts are handed to the current Stage.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/stage.h"

namespace engine {

SceneObject& Component::Node() const {
    return *_node;
}

void Component::SetActive(bool active) {
    Node().SetActive(active);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshLiveness();
}

void Component::DestroyComponent() {
    Stage::Current().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!Exists() || _dying || !Node().IsActiveInHierarchy()) return {};

    const Ref<Component> self(this);
    const auto pin = self.Pin();
    // The first step may destroy this component, so the pin keeps its memory valid for the lines
    // below.
    const RoutineHandle handle = RoutineHandle::Start(std::move(routine), *this);
    // The first step may already have deactivated the object.
    if (!self || !Node().IsActiveInHierarchy()) handle.Stop();
    std::erase_if(_routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    _routines.push_back(handle);
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : _routines) routine.Stop();
    _routines.clear();
}

void Component::CallAfter(float seconds, std::function<void()> action) {
    Seconds(seconds).Then(Weakly(this, std::move(action)));
}

CancellationToken Component::Lifetime() {
    if (!_lifetime) _lifetime.emplace();
    // A token first asked for after destruction is thus already cancelled.
    if (!Exists()) _lifetime->Cancel();
    return _lifetime->Token();
}

void Component::RefreshLiveness() {
    const bool live = _created && _enabled && !_dying && Node().IsActiveInHierarchy();
    // The new state is stored before the hook runs, so a hook that calls SetEnabled compares
    // against it.
    if (std::exchange(_live, live) == live) return;
    if (live && !_started) Stage::Current().QueueStart(*this);
    Guarded([&] { live ? OnEnable() : OnDisable(); });
}

} // namespace engine
