#pragma once

#include "engine/input/input.h"
#include "engine/prelude.h"

/// Shows one group of objects at a time, chosen by key, for comparing variants of a scene. The first is shown at start.
class ObjectSwitcher : public Component {
public:
    struct Unit {
        engine::Key _key{};
        std::vector<Ref<SceneObject>> _objects;
    };

    std::vector<Unit> _units;

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowOnly(const Unit& shown) const;
};
