/*
 * Keeps a value within its range and shows it on the fill and handle. Presses, drags and SetRange
 * go through SetValue, which raises onValueChanged only if the stored value changed.
 */
#include "engine/ui/slider.h"

namespace engine::ui {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) onValueChanged(_value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    // Fits the value into the new range: 8 becomes 5 in 0 to 5.
    SetValue(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Clamping would let NaN through, and NaN differs even from itself.
    _value = std::isnan(value) ? _min : std::clamp(_wholeNumbers ? RoundHalfEven(value) : value, _min, _max);
    const float share = InverseLerp(_min, _max, _value);
    if (_fill) _fill->SetFillAmount(share);
    if (_handle) _handle->Anchors({share, 0.5f}, {share, 0.5f});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    const Rect track = _fill->ScreenRect();
    SetValue(Lerp(_min, _max, InverseLerp(track.min.x, track.max.x, event.position.x)));
}

} // namespace engine::ui
