/*
 * Keeps two values apart: the slider's position, which may be fractional, and the applied preset.
 * Apply copies the first to the second and reports it, Cancel copies it back, and each update
 * eases a released slider to a whole number.
 */
#include "windows/settings/graphics_selector.h"

namespace Core::UI::Windows::Settings {
namespace {

constexpr const char* kGraphicsNames[] = {"ui_low", "ui_middle", "ui_middle", "ui_middle", "ui_high"};

} // namespace

void GraphicsSelector::Init(int preset, std::function<void(int)> onChanged) {
    _show->SetListener(this, [this] { _root->SetActive(true); });
    _hide->SetListener(this, &GraphicsSelector::Cancel);
    _apply->SetListener(this, &GraphicsSelector::Apply);
    _slider->SetValue(static_cast<float>(preset));
    SliderDeselected();

    // With no callback set, this Apply fills the label and hides the panel without reporting.
    _changed = nullptr;
    Apply();
    _changed = std::move(onChanged);
}

void GraphicsSelector::Apply() {
    _value = RoundToInt(_slider->Value());
    // Only the label's index is clamped; the stored and reported value is not.
    _current->SetKey(kGraphicsNames[std::clamp(_value, 0, 4)]);
    if (_changed) _changed(_value);
    _root->SetActive(false);
}

void GraphicsSelector::Cancel() {
    _root->SetActive(false);
    _slider->SetValue(static_cast<float>(_value));
}

void GraphicsSelector::SliderDeselected() {
    _dragging = false;
    _velocity = 0;
}

void GraphicsSelector::OnUpdate() {
    if (_dragging && !_slider->IsPressed()) SliderDeselected();
    // A slider released at 2.4 glides to 2.
    const float value = _slider->Value(), whole = engine::RoundHalfEven(value);
    if (!_dragging && value != whole)
        _slider->SetValue(engine::SmoothDamp(value, whole, _velocity, _sliderSmooth, Time::Delta()));
}

} // namespace Core::UI::Windows::Settings
