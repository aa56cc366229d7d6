#pragma once

#include "engine/ui/widgets.h"
#include "foundation/prelude.h"

/// A scroll view that can be pulled even when its content fits, and tells when it is let go.
class ExtendedScrollRect : public ui::ScrollView {
public:
    const IEvent<ui::PointerEvent>& DragEnded() const { return _dragEnded; }
    /// Of the finger during the latest drag, in canvas units a second.
    Vec2 Velocity() const { return _dragVelocity; }

    bool AcceptsDrag(const ui::PointerEvent& event) override;
    void OnBeginDrag(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnEndDrag(const ui::PointerEvent& event) override;

private:
    void OnUpdate() override;

    Event<ui::PointerEvent> _dragEnded;
    Vec2 _dragVelocity;
    /// Since the last frame, in screen pixels; none while there is no drag.
    std::optional<Vec2> _dragged;
};
