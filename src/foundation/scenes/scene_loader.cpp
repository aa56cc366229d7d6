/*
 * Runs one scene load at a time and hands the typed arguments to a handler in the loaded scene.
 * LoadSceneAsync packs the scene, the argument type and two callbacks into a request; Load awaits
 * the engine, FindHandler picks the receiver, and only then does the published scene change. The
 * running task and the current scene live in one global state, which Current and Loading read.
 */
#include "foundation/scenes/scene_loader.h"

#include "engine/core/type_name.h"
#include "engine/prelude.h"
#include "engine/scene/scenes.h"

namespace SceneManagement {
namespace {

struct LoaderState {
    Updatable<SceneType> current{SceneType::Init};
    // Keeps the finished task too, so being set does not mean that a load is running; Loading also
    // asks IsDone.
    std::optional<Task<>> loading;
};

} // namespace

const IUpdatable<SceneType>& SceneLoader::Current() {
    return Global<LoaderState>().current;
}

bool SceneLoader::Loading() {
    const auto& loading = Global<LoaderState>().loading;
    return loading && !loading->IsDone();
}

Task<> SceneLoader::Load(Request request) {
    if (Loading()) throw InvalidOperationError("Scene already loading");
    const Task<> loading = engine::Scenes::Load(static_cast<int>(request.scene));
    // Stored before the wait, so that Loading is true while the engine works and a second request
    // is refused.
    Global<LoaderState>().loading = loading;
    co_await loading;

    // Without a matching handler the arguments are dropped, yet the scene is still published
    // below, because the engine has already switched to it.
    if (const auto handler = FindHandler(request)) request.deliver(*handler);
    Global<LoaderState>().current.Update(request.scene);
}

Ref<IAnySceneLoadedHandler> SceneLoader::FindHandler(const Request& request) {
    const std::string& scene = engine::Scenes::ActiveName();
    const std::string wanted = engine::FullTypeName(*request.argsType);

    std::vector<Ref<IAnySceneLoadedHandler>> taken;
    // Inactive objects are searched as well, so a handler may sit on a node that is switched off.
    for (const auto& handler : engine::Scenes::FindAll<IAnySceneLoadedHandler>(engine::Search::IncludeInactive)) {
        if (request.accepts(*handler)) {
            taken.push_back(handler);
            continue;
        }
        // Taken as a reference to the component, so that typeid names the concrete class in the
        // warning and not the interface.
        const Component& foreign = *handler.As<Component>();
        Console::Warn(Format("Find foreign type SceneLoadedHandler : {0} {1}, on scene {2} needed type {3}",
                             engine::FullTypeName(typeid(foreign)), foreign.Node().Name(), scene, wanted));
    }

    if (taken.empty()) {
        Console::Warn(Format("Cannot find SceneLoadedHandler typeof {0} in {1} scene", wanted, scene));
        return nullptr;
    }
    if (taken.size() > 1) {
        Console::Warn(Format("There is multiple SceneLoadedHandler's typeof {0} in {1} scene", wanted, scene));
    }
    // With several matches, the first in search order receives the arguments and the others get
    // nothing.
    return taken.front();
}

} // namespace SceneManagement
