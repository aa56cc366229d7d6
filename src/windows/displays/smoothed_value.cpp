#include "windows/displays/smoothed_value.h"

#include "foundation/utility/text_formatting.h"

void SmoothedValue::SetTarget(float target) {
    _change = target - _current.value_or(0);
    _target = target;
    if (!_current) Show(target);
}

void SmoothedValue::OnUpdate() {
    if (!_current || *_current == _target) return;
    const float next = engine::MoveTowards(*_current, _target, std::abs(_change * _updateSpeed * Time::Delta()));
    // Beside a large amount a small step is lost to rounding, and the count would never arrive.
    Show(next == *_current && Time::Delta() > 0 ? _target : next);
}

void SmoothedValue::Show(float value) {
    _current = value;
    _text->SetText(TextFormatting::FormatWhole(std::trunc(value)));
}
