/*
 * Decides whether a control takes touches, tracks its press and paints it to match. A press is
 * stored on pointer down, but painting and clicks ask AcceptsInput again, so a control disabled in
 * mid-press no longer looks sunk and raises no click.
 */
#include "engine/ui/button.h"

namespace engine::ui {

bool Control::AcceptsInput() const {
    if (!_interactable || !IsActiveAndEnabled()) return false;
    for (const SceneObject* object = &Node(); object; object = object->Parent()) {
        if (const Box* box = Box::On(*object); box && !box->IsGroupInteractable()) return false;
    }
    return true;
}

void Control::Paint(Painter& painter) {
    if (IsPicture()) return Image::Paint(painter);
    const Color color = _interactable ? GetColor() : _disabledColor.value_or(GetColor());
    const bool sunk = IsPressed() && _sink > 0;
    // The sink is capped at the lip, since a larger one would push the face below the panel's
    // bottom edge.
    PaintPanel(painter, sunk ? color.Darker(0.05f) : color, sunk ? std::min(_sink, _skin.lip) : 0);
}

void Control::OnPointerDown(const PointerEvent&) {
    _pressed = AcceptsInput();
    if (_pressed) onPressed();
}

void Control::OnPointerUp(const PointerEvent&) {
    _pressed = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) onClick();
}

} // namespace engine::ui
