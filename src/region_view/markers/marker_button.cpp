/*
 * Tells a tap from a pan by following the press from touch to release.
 */
#include "region_view/markers/marker_button.h"

#include "engine/platform/screen.h"
#include "foundation/input/extended_touch_input.h"

void MarkerButton::OnPointerDown(const ui::PointerEvent& event) {
    Control::OnPointerDown(event);
    _press = Press{Time::PreciseUnscaledNow(), event.position, event.position};
}

void MarkerButton::OnDrag(const ui::PointerEvent& event) {
    // Sums the path, so a finger that wanders off and comes back is no tap.
    if (_press)
        _press->totalDistance += glm::distance(std::exchange(_press->previousPoint, event.position), event.position);
}

bool MarkerButton::IsTap(const ui::PointerEvent& release) const {
    // On a screen 1000 pixels wide, both the offset and the path must stay under 100.
    const float reach = kMaxTapNormalizedDistance * engine::Screen::Size().x;
    return _press && Time::PreciseUnscaledNow() - _press->time < kMaxTapDuration &&
           glm::distance(release.position, _press->point) < reach && release.pointerId <= 0 &&
           ExtendedTouchInput::TouchCount() == 1 && _press->totalDistance < reach;
}

void MarkerButton::OnPointerUp(const ui::PointerEvent& event) {
    Control::OnPointerUp(event);
    if (!IsTap(event)) return;
    // Forgotten before the listeners run, so this press cannot click twice.
    _press.reset();
    onClick();
}
