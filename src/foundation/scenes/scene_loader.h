#pragma once

#include "engine/core/task.h"
#include "foundation/reactive/updatable.h"
#include "foundation/scenes/scene_args.h"

namespace SceneManagement {

/// How windows ask for another scene. The current scene's handler answers, and decides what it allows.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    virtual void Load(SceneType scene) = 0;
};

class IAnySceneLoadedHandler {
public:
    virtual ~IAnySceneLoadedHandler() = default;
};

/// The one component of a scene that receives its record and builds the rest.
template <class TArgs>
class ISceneLoadedHandler : public IAnySceneLoadedHandler {
public:
    virtual void OnSceneLoaded(TArgs args) = 0;
};

class SceneLoader {
public:
    /// Published after the new scene's handler has been called.
    static const IUpdatable<SceneType>& Current();
    /// False again by the time the handler is called, so that it may start the next load.
    static bool Loading();

    /// Fails while another load runs.
    template <ISceneArgs TArgs>
    static engine::Task<> LoadSceneAsync(TArgs args) {
        using Handler = ISceneLoadedHandler<TArgs>;
        return Load({TArgs::Scene, &typeid(TArgs),
                     [](IAnySceneLoadedHandler& handler) { return dynamic_cast<Handler*>(&handler) != nullptr; },
                     [args](IAnySceneLoadedHandler& handler) { dynamic_cast<Handler&>(handler).OnSceneLoaded(args); }});
    }

private:
    struct Request {
        SceneType scene;
        const std::type_info* argsType;
        bool (*accepts)(IAnySceneLoadedHandler& handler);
        std::function<void(IAnySceneLoadedHandler&)> deliver;
    };

    static engine::Task<> Load(Request request);
    static engine::Ref<IAnySceneLoadedHandler> FindHandler(const Request& request);
};

} // namespace SceneManagement

using SceneManagement::ISceneLoadedHandler, SceneManagement::ISceneLoader, SceneManagement::SceneLoader;
