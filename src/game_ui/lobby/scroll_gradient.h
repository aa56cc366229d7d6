#pragma once

#include "engine/prelude.h"
#include "engine/ui/box.h"

/// Fades a group in as two boxes move apart: the shade at the edge of a list that has been scrolled.
class ScrollGradient : public Component {
public:
    Ref<ui::Box> _group, _from, _to;
    /// In screen pixels.
    float _maxIntensityDistance = 300;

private:
    void OnUpdate() override {
        const float distance = glm::distance(_from->Node().Position(), _to->Node().Position());
        _group->SetGroupAlpha(engine::InverseLerp(0, _maxIntensityDistance, distance));
    }
};
