/*
 * Follows a single finger from frame to frame and decides what its gesture is. Once it has moved
 * far enough, the first willing swiper owns it until it ends; a gesture without an owner may still
 * become a tap.
 */
#include "minigame/model/input/touch_input.h"

#include "engine/platform/screen.h"

namespace Emberfold {
namespace {

std::optional<Touch> OnlyFinger() {
    const auto touches = engine::Input::Touches();
    // A second finger also yields nothing, which ends the current gesture just as lifting the
    // first does.
    if (std::ranges::count(touches, false, &Touch::IsOver) != 1) return std::nullopt;
    return *std::ranges::find(touches, false, &Touch::IsOver);
}

} // namespace

void TouchInput::OnUpdate() {
    const auto touch = OnlyFinger();
    const bool hadTouch = std::exchange(_previousHaveTouch, touch.has_value());
    if (touch && hadTouch) {
        Continue(*touch);
    } else if (touch) {
        _startPhase = _lastPhase = *touch;
        _startPhaseTime = _lastPhaseTime = Time::PreciseUnscaledNow();
    } else if (hadTouch) {
        Finish();
    }
}

void TouchInput::Continue(const Touch& touch) {
    _lastPhase = touch;
    _lastPhaseTime = Time::PreciseUnscaledNow();
    if (_currentSwiper) return _currentSwiper->Swipe(touch);
    if (!MovedFarEnough()) return;

    // Asked about the starting point, not the present one, so a drag takes what lay under the
    // finger at first. While all refuse, they are asked again each frame.
    const auto taker =
        std::ranges::find_if(_swipers, [&](const auto& swiper) { return swiper->CanStartSwipe(_startPhase); });
    if (taker == _swipers.end()) return;
    _currentSwiper = *taker;
    _currentSwiper->Down(_startPhase);
}

void TouchInput::Finish() {
    if (const auto swiper = std::exchange(_currentSwiper, nullptr)) return swiper->Up();
    // Uses the last recorded touch, as the finger is already gone. A long press or a far move that
    // no swiper took is dropped.
    if (_lastPhaseTime - _startPhaseTime > _tapMaxDuration || MovedFarEnough()) return;

    const auto taker = std::ranges::find_if(_tappers, [&](const auto& tapper) { return tapper->CanTap(_lastPhase); });
    if (taker != _tappers.end()) (*taker)->Tap(_lastPhase);
}

bool TouchInput::MovedFarEnough() const {
    // Both axes are measured in screen widths: at 1000 pixels wide, the default 0.075 needs 75
    // pixels in any direction.
    return glm::distance(_startPhase.position, _lastPhase.position) / engine::Screen::Size().x >=
           _swipeMinNormalizedLength;
}

} // namespace Emberfold
