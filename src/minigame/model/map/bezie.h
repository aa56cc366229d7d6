#pragma once

#include "engine/prelude.h"

namespace Emberfold {

/// A curved path whose control points are scene objects.
class Bezie final : public Component {
public:
    std::vector<Ref<SceneObject>> _points;

    std::vector<Vec3> GetPoints() const;
    /// Puts the object on the path, looking along it.
    void Translate(SceneObject& transform, float t) const;
};

} // namespace Emberfold
