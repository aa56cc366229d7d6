#pragma once

#include "engine/core/math.h"

// A touch goes to the topmost box that catches it, and from there up the tree to the nearest enabled component that
// listens for that kind of event.
namespace engine::ui {

struct PointerEvent {
    /// The finger; the mouse is 0.
    int pointerId = 0;
    /// All three in screen pixels.
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;
};

class IPointerListener {
public:
    virtual ~IPointerListener() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when a drag elsewhere takes the touch over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the finger lifts over the listener that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class IDragListener {
public:
    virtual ~IDragListener() = default;

    /// Refusing passes the drag further up, as a row that scrolls sideways does inside a list.
    virtual bool AcceptsDrag(const PointerEvent&) { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelListener {
public:
    virtual ~IWheelListener() = default;

    /// Positive notches are away from the user.
    virtual void OnWheel(float notches, Vec2 position) = 0;
};

/// Any canvas does this when it is enabled.
void StartPointerEvents();

} // namespace engine::ui
