/*
 * Shows energy as text, bars and times, fed by the hooks of AbstractEnergy. EnergySlider and
 * Energy write values as they arrive, while EnergyAmountSlider only stores a target on a change
 * and moves its bars towards it in FrameUpdate.
 */
#include "windows/energy/energy_sliders.h"

namespace {

std::string Clock(int seconds) {
    // Widened before the multiplication, which could overflow an int; 130 seconds give "02:10".
    return engine::FormatDuration(int64_t{seconds} * 1000, "mm':'ss");
}

} // namespace

void EnergySlider::UpdateAmount(int current, int max) {
    _amount->SetText(Format("{0}/{1}", current, max));
}

void EnergySlider::UpdateProgress(float progress) {
    if (_progress) _progress->SetFillAmount(progress);
}

void Energy::OnInited() {
    // The time per point does not depend on the building's state, so it is set once here and not
    // with the time left.
    _popUp._args->SetArgs(Clock(Duration()));
    _popUp._root->SetActive(false);
    _popUp._show->SetListener(this, [this] { _popUp._root->SetActive(true); });
    _popUp._hide->SetListener(this, [this] { _popUp._root->SetActive(false); });
}

void Energy::UpdateAmount(int current, int max) {
    EnergySlider::UpdateAmount(current, max);
    for (const auto& root : _progressRoots) root->SetActive(current < max);
}

void Energy::UpdateTimeLeft(int secondsLeft) {
    _progressTime->SetText(Clock(secondsLeft));
    _progressTime2->SetArgs(Clock(secondsLeft));
}

void EnergyAmountSlider::DynamicSlider::SetValue(float value) {
    // Must come before the assignment: an empty target marks the first value, which is set without
    // a glide.
    if (!_target) _slider->SetFillAmount(value);
    _target = value;
    _nonZeroRoot->SetActive(value > 0);
}

void EnergyAmountSlider::DynamicSlider::Update() {
    if (_target)
        _slider->SetFillAmount(engine::SmoothDamp(_slider->FillAmount(), *_target, _velocity, _smooth, Time::Delta()));
}

void EnergyAmountSlider::UpdateAmount(int current, int max) {
    _amount->SetText(Format("{0}/{1}", current, max));
    for (DynamicSlider& slider : _sliders) slider.SetValue(Share(current, max));
    _changed.Play();
}

void EnergyAmountSlider::FrameUpdate() {
    for (DynamicSlider& slider : _sliders) slider.Update();
}
