/*
 * Runs routines on one shared component, created on demand and found again through a Global Ref.
 * Stopping uses only the handle, so it never creates the runner.
 */
#include "foundation/hooks/routine_runner.h"

namespace Core::Managers {

RoutineRunner& RoutineRunner::Instance() {
    auto& runner = Global<Ref<RoutineRunner>>();
    if (!runner) {
        SceneObject& object = SceneObject::Create("RoutineRunner");
        object.KeepAcrossScenes();
        runner = object.Add<RoutineRunner>();
    }
    return *runner;
}

RoutineHandle RoutineRunner::Start(Routine routine) {
    return Instance().StartRoutine(std::move(routine));
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    handle.Stop();
}

} // namespace Core::Managers
