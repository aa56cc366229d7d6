/*
 * Turns touch updates into begin, drag and end calls on one draggable at a time.
 */
#include "foundation/input/dragger.h"

namespace Core::UX {

void Dragger::OnUpdated(const std::optional<UXTouch>& touch) {
    if (!touch || touch->Touch.IsOver()) {
        // Clearing the field first means repeated updates without a touch end the drag once.
        if (const auto released = std::exchange(_draggable, nullptr)) released->EndDrag();
    } else if (touch->Touch.phase == engine::TouchPhase::Began) {
        _draggable = Raycast<IDraggable>(touch);
        if (_draggable) _draggable->BeginDrag(*touch);
    } else if (_draggable) {
        _draggable->Drag(*touch);
    }
}

} // namespace Core::UX
