#pragma once

#include "engine/core/type_name.h"
#include "engine/prelude.h"
#include "engine/scene/scenes.h"

/// Base of a component of which the scene must have exactly one.
template <class T>
class Singleton : public Component {
public:
    /// Throws when the scene has none, or several.
    static Ref<T> Instance() {
        Ref<T>& cached = Global<Cache>().instance;
        if (cached) return cached;

        const auto found = engine::Scenes::FindAll<T>();
        if (found.empty()) throw InvalidOperationError(Format("There is no {0} object", Name()));
        if (found.size() > 1) throw InvalidOperationError(Format("There is more than one {0} object", Name()));
        return cached = found.front();
    }

protected:
    void OnDestroy() override { Console::Info(Format("Singleton {0} Destroying", Name())); }

private:
    struct Cache {
        Ref<T> instance;
    };

    static std::string Name() { return engine::FullTypeName(typeid(T)); }
};
