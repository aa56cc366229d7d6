#pragma once

#include "engine/prelude.h"

namespace Emberfold {

/// A point of the scene that the camera turns to when it appears or moves.
class CameraGoal final : public Component {
public:
    static Vec3 Position() { return Global<Shared>().position; }
    static Signal<Vec3>& PositionChanged() { return Global<Shared>().changed; }

private:
    struct Shared {
        Vec3 position;
        Signal<Vec3> changed;
    };

    void OnEnable() override { Publish(); }
    void OnUpdate() override;
    void Publish();
};

} // namespace Emberfold
