#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

/// A panel that answers touches: the base of buttons, toggles, sliders and fields.
class Control : public Image, public IPointerListener {
public:
    /// The face while it is not interactable; left out, the face keeps its colour.
    std::optional<Color> _disabledColor;
    /// How far the face and its content sink while pressed.
    float _sink = 0;
    /// Raised on every accepted press, for the template's sound.
    Signal<> onPressed;

    Control() { InitialStyle().catchesTouches = true; }

    /// Its own switch, whatever the groups above it say.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Active, enabled and interactable, in groups that all are.
    bool AcceptsInput() const;
    bool IsPressed() const { return _pressed && AcceptsInput(); }

    void Paint(Painter& painter) override;
    Vec2 ContentShift() const override { return {0, IsPressed() ? -_sink : 0}; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    bool _interactable = true;
    bool _pressed = false;
};

class Button : public Chain<Button, Control> {
public:
    Signal<> onClick;

    /// Replaces every click handler by one: a member function, which may be a coroutine, or a lambda.
    template <class Receiver, class Action>
    void SetListener(Receiver* receiver, Action action) {
        onClick.Clear();
        onClick.Add(receiver, std::move(action));
    }

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace engine::ui
