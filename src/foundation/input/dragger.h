#pragma once

#include "foundation/input/ux_input.h"

namespace Core::UX {

class IDraggable {
public:
    virtual ~IDraggable() = default;
    virtual void BeginDrag(const UXTouch& touch) = 0;
    virtual void Drag(const UXTouch& touch) = 0;
    virtual void EndDrag() = 0;
};

/// Routes a finger to the draggable that it came down on, until it lifts or a second one joins it.
class Dragger : public UXInput {
private:
    void OnUpdated(const std::optional<UXTouch>& touch) override;

    Ref<IDraggable> _draggable;
};

} // namespace Core::UX

using Core::UX::Dragger, Core::UX::IDraggable;
