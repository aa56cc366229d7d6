#pragma once

#include "engine/core/type_name.h"
#include "engine/prelude.h"
#include "engine/scene/scenes.h"

namespace Emberfold {

/// Base of a component of which the scene has one.
template <class T>
class Singleton : public Component {
public:
    /// Empty while the scene has none.
    static Ref<T> Instance() {
        Ref<T>& cached = Global<Cache>().instance;
        if (!cached) cached = engine::Scenes::Find<T>();
        return cached;
    }

protected:
    void OnDestroy() override { Console::Info(Format("Singleton {0} Destroying", engine::FullTypeName(typeid(T)))); }

private:
    struct Cache {
        Ref<T> instance;
    };
};

/// Base of data of which the game has one set. `T::Load()` makes it on first use, and throws when its file is bad.
template <class T>
class SingletonAsset {
public:
    static T& Instance() { return Global<Loaded>().asset; }

private:
    struct Loaded {
        T asset = T::Load();
    };
};

} // namespace Emberfold
