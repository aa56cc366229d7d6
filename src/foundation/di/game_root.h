#pragma once

#include "foundation/di/container.h"

/// Static access to the root container, for the few places that are not injected. Higher layers name what they need:
/// `GameRoot::Instance().Get<WindowsManager>()`.
class GameRoot {
public:
    /// The root that was published last. Throws before the first Init.
    static const GameRoot& Instance();
    static bool Exists();

    /// Publishes this root.
    void Init(std::shared_ptr<SceneObjectDIContainer> container);

    /// Resolved afresh on every call.
    template <class T>
    std::shared_ptr<T> Get() const {
        return _container->CursedGet<T>();
    }

private:
    std::shared_ptr<SceneObjectDIContainer> _container;
};
