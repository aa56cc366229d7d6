/*
 * Moves the displayed number towards its target each frame and has the subclass write it when it
 * has changed. Nothing is written before the first SetValue.
 */
#include "windows/toasts/dynamic_value.h"

#include "foundation/utility/text_formatting.h"

namespace {

// Adds a plus above zero only; 0 gets no sign.
std::string Signed(float value) {
    return (value > 0 ? "+" : "") + TextFormatting::FormatXdotXX(value);
}

} // namespace

void AbstractDynamicValue::SetValue(float value) {
    // A first value of 0 never moves, and would otherwise leave the text blank.
    if (!_target) OnValueChanged(_value);
    _target = value;
    // Each new target starts its glide from rest, at the number now shown.
    _velocity = 0;
}

void AbstractDynamicValue::OnUpdate() {
    if (!_target) return;
    const float next = engine::SmoothDamp(_value, *_target, _velocity, _smooth, Time::Delta());
    if (std::exchange(_value, next) != next) OnValueChanged(next);
}

void DynamicValue::OnValueChanged(float value) {
    _text->SetArgs(Signed(value));
}

void TextDynamicValue::OnValueChanged(float value) {
    _text->SetText(_useSign ? Signed(value) : TextFormatting::FormatXdotXX(std::abs(value)));
}
