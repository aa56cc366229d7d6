/*
 * Moves a hand from one point to another in an endless loop, until the window is closed or a new
 * gesture begins. Widgets and world objects are first wrapped as points, so a single routine
 * serves both. A tap is a swipe whose two ends are the same point.
 */
#include "minigame/ui/tutorials/overlays/hand.h"

#include "engine/platform/screen.h"
#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {
namespace {

/// In screen widths.
constexpr float kRoomBelow = 0.2f;

PointPtr PointOf(ui::Box& widget) {
    return std::make_shared<RectTransformPoint>(widget);
}

PointPtr PointOf(const SceneObject& object) {
    return std::make_shared<TransformPoint>(object);
}

} // namespace

void HandWindow::Start(PointPtr from, PointPtr to, float duration) {
    _from = std::move(from);
    _to = std::move(to);
    // The old loop goes first, or two of them would move the same hand.
    _process.Stop();
    _process = StartRoutine(Process(duration));
}

Routine HandWindow::Process(float duration) {
    for (;; co_await NextFrame()) {
        Place(*_from, 0);
        _animation->Play(_tap);
        co_await Seconds(_tap.Length());
        // Place asks the points for their positions again at each step, so the hand follows ends
        // that move.
        co_await TweenByFrameDeltas(duration, [this](float t) { Place(*_to, t); });
        Place(*_from, 0);
        _animation->Play(_rize);
        co_await Seconds(_tap.Length());
    }
}

void HandWindow::Place(const Point& towards, float share) {
    const auto start = _from->GetCanvasPosition(), end = towards.GetCanvasPosition();
    _hand->SetActive(start && end);
    // The routine runs on while the hand is hidden, so a later Place shows it again once both
    // points have a position.
    if (!start || !end) return;
    _hand->Node().SetPosition(Lerp(*start, *end, share));

    // Below the bottom row of buttons there is no room for a hand, so there it comes from above.
    const bool fromAbove = start->y < kRoomBelow * engine::Screen::Size().x;
    // On a screen 1000 wide the limit is 200: a start at a height of 150 turns the hand by 160
    // degrees, and one at 200 leaves it unturned.
    _hand->Node().SetLocalRotation(Euler(0, 0, fromAbove ? 160 : 0));
}

void Hand::Tap(ui::Box& widget) {
    GetOrSpawnWindow<HandWindow>()->Tap(PointOf(widget));
}

void Hand::Tap(const SceneObject& object) {
    GetOrSpawnWindow<HandWindow>()->Tap(PointOf(object));
}

void Hand::Swipe(ui::Box& from, ui::Box& to) {
    GetOrSpawnWindow<HandWindow>()->Swipe(PointOf(from), PointOf(to));
}

void Hand::Swipe(const SceneObject& from, const SceneObject& to) {
    GetOrSpawnWindow<HandWindow>()->Swipe(PointOf(from), PointOf(to));
}

} // namespace Emberfold
