#pragma once

#include "engine/prelude.h"
#include "engine/ui/widgets.h"

/// An arrow that is stretched and turned between two boxes, and gets thinner as it gets longer.
class DynamicPointer final : public Component {
public:
    Ref<ui::Box> _from, _to;
    Ref<ui::Box> _pointer;
    /// Degrees, for a graphic that does not point up.
    float _defaultRotation = 0;
    /// Width and length.
    Vec2 _minSize{0}, _maxSize{engine::kInfinity};

    void SetTargets(Ref<ui::Box> from, Ref<ui::Box> to);
    float GetAvgScale() const;

private:
    void OnCreate() override { _defaultSize = _pointer->GetStyle().size; }
    void OnUpdate() override;

    Vec2 _defaultSize;
    /// Where the ends were at the last layout.
    std::optional<std::pair<Vec2, Vec2>> _ends;
};
