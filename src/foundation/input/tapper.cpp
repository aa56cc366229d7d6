/*
 * Recognises a single tap by comparing a touch's end with its remembered start, then taps what
 * lies under the end.
 */
#include "foundation/input/tapper.h"

#include "engine/platform/screen.h"

namespace Core::UX {

void Tapper::OnUpdated(const std::optional<UXTouch>& touch) {
    if (!touch || touch->Touch.tapCount != 1) return;
    if (touch->Touch.phase == engine::TouchPhase::Began) _startTouch = touch->Touch;
    if (touch->Touch.phase != engine::TouchPhase::Ended || !IsTap(*touch)) return;
    if (const auto tappable = Raycast<ITappable>(touch)) tappable->Tap();
}

bool Tapper::IsTap(const UXTouch& ending) const {
    // Without a recorded start there is nothing to measure from.
    if (!_startTouch || Time::Now() - ending.StartTime > _tapMaxDuration) return false;
    const float travelled = glm::distance(_startTouch->position, ending.Touch.position);
    // Distance is a fraction of screen width: 20 pixels on a 1000 pixel wide screen gives 0.02.
    return travelled / engine::Screen::Size().x <= _tapNormalizedMaxDistance;
}

} // namespace Core::UX
