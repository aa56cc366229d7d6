#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/live_set.h"

namespace engine {

class Camera;
class DrawList;
class LodGroup;

/// Something that cameras draw while it is enabled. It costs nothing in frames that are not drawn.
class Renderer : public Component {
public:
    virtual Bounds WorldBounds() const = 0;
    virtual void Submit(DrawList& list, const Camera& camera) const = 0;

protected:
    void OnEnable() override { _seat.Take(*this); }
    void OnDisable() override { _seat.Leave(); }

private:
    friend class Camera;
    friend class LodGroup;

    LiveSet<Renderer>::Seat _seat;
    Ref<LodGroup> _lodGroup;
    size_t _lodLevel = 0;
};

} // namespace engine
