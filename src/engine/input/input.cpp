/*
 * Gathers what InputFeed reports and turns it, once per Poll phase, into the state that Input
 * shows for a frame. Presses, text and wheel collect in `next` and replace `frame` at the poll,
 * while held keys, held buttons and the mouse position change at once. Finger events queue up in
 * Fingers, which folds them into touches. The left button feeds that queue as one finger, and
 * MouseGesture feeds it two more, made from the wheel and the right-drag.
 */
#include "engine/input/input.h"

#include <deque>
#include <set>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/platform/screen.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kGestureFingers[] = {Input::kFirstGestureFinger, Input::kFirstGestureFinger + 1};
constexpr double kDoubleTapSeconds = 0.25;
constexpr float kDoubleTapScreenShare = 0.03f;

/// Turns a stream of finger events into one touch for each finger and frame.
class Fingers {
public:
    struct Event {
        TouchPhase phase;
        int id;
        Vec2 position;
    };

    void Report(Event event) { _queue.push_back(event); }
    std::span<const Touch> Touches() const { return _touches; }

    // A finished touch stays visible for one frame and is dropped here. Events are then applied in
    // order up to the first that must wait; those behind it wait too, even for other fingers, so
    // the order is kept.
    void Advance() {
        std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : _touches) {
            touch.phase = TouchPhase::Stationary;
            touch.deltaPosition = {};
        }
        while (!_queue.empty() && Apply(_queue.front())) _queue.pop_front();
    }

private:
    /// False when the event must wait for the next frame, so that no phase goes unseen.
    bool Apply(const Event& event) {
        const auto touch = std::ranges::find(_touches, event.id, &Touch::fingerId);
        if (touch == _touches.end()) {
            // A move or a lift of a finger that is not down is dropped.
            if (event.phase == TouchPhase::Began) Begin(event);
            return true;
        }
        // Down, move and up reported together take three frames: Began, then Moved, then Ended. A
        // finger that comes down again right after lifting also waits until its old touch is gone.
        if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

        if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled) {
            if (touch->phase == TouchPhase::Moved) return false;
            // The event's position is not read here, so the touch ends where it last was and
            // feeders may leave it zero.
            touch->phase = event.phase;
            _lastLifted = *touch;
            _lastLiftTime = Time::PreciseUnscaledNow();
        } else if (event.position != touch->position) {
            touch->phase = TouchPhase::Moved;
            // Several moves in one frame add up: from x 100 to 104 to 110 gives a delta of 10.
            touch->deltaPosition += event.position - std::exchange(touch->position, event.position);
        }
        return true;
    }

    // Counts taps by time and distance from the last lift. On a screen 1000 pixels wide, a touch
    // within 0.25 seconds and 30 pixels of it gets the next tapCount, so a third quick tap has 3.
    void Begin(const Event& event) {
        const bool again =
            Time::PreciseUnscaledNow() - _lastLiftTime < kDoubleTapSeconds &&
            glm::distance(event.position, _lastLifted.position) < kDoubleTapScreenShare * Screen::Size().x;
        _touches.push_back({event.id, event.position, {}, TouchPhase::Began, again ? _lastLifted.tapCount + 1 : 1});
    }

    std::deque<Event> _queue;
    std::vector<Touch> _touches;
    Touch _lastLifted;
    // Far enough back that a first touch at time 0 is not taken for a repeated tap.
    double _lastLiftTime = -1;
};

/// Two made-up fingers on either side of a point, which the wheel spreads and a right-drag turns.
class MouseGesture {
public:
    void Spread(float notches) { _pendingNotches += notches; }
    // Dragging right turns clockwise, as y points up; a drag across the whole width makes 180
    // degrees.
    void Turn(float pixels) { _pendingDegrees -= pixels / Screen::Size().x * kDegreesPerScreen; }

    // Presses both fingers when there is something to show, moves them each frame while it lasts,
    // and lifts them when nothing is left. Each call reports one phase at most, so the events
    // never pile up in Fingers.
    void Advance(Fingers& fingers, bool held) {
        // Easing only approaches zero, so without the threshold a wheel gesture would hardly ever
        // finish.
        const bool busy = held || std::abs(_pendingNotches) > 0.02f || _pendingDegrees != 0;
        // At six notches the radius is about 0.46 of the screen width (0.2 times 1.15 to the
        // sixth), close to the edge. The fingers then lift and press again at the starting radius,
        // and the pending notches carry on from there.
        const bool outOfRoom = std::abs(_notches) > kMostNotches;
        if (_down && (!busy || outOfRoom)) {
            _down = false;
            // Cancelled rather than ended, so that neither counts as a tap.
            Report(fingers, TouchPhase::Canceled);
        } else if (_down) {
            // At 60 frames a second a step is about 0.23 of what is pending, so 3 notches first
            // move by 0.7. The clamp keeps a long frame from overshooting.
            const float step = _pendingNotches * Clamp01(Time::UnscaledDelta() * kEasing);
            _pendingNotches -= step;
            _notches += step;
            _degrees += std::exchange(_pendingDegrees, 0);
            Report(fingers, TouchPhase::Moved);
        } else if (busy) {
            _down = true;
            _notches = _degrees = 0;
            Report(fingers, TouchPhase::Began);
        }
    }

private:
    static constexpr float kDegreesPerScreen = 180, kSpreadPerNotch = 1.15f, kMostNotches = 6, kEasing = 14;

    void Report(Fingers& fingers, TouchPhase phase) const {
        const float radius = 0.2f * Screen::Size().x * std::pow(kSpreadPerNotch, _notches);
        const Vec2 arm = Vec2(std::cos(glm::radians(_degrees)), std::sin(glm::radians(_degrees))) * radius;
        fingers.Report({phase, kGestureFingers[0], Screen::Size() / 2.f - arm});
        fingers.Report({phase, kGestureFingers[1], Screen::Size() / 2.f + arm});
    }

    bool _down = false;
    float _notches = 0, _pendingNotches = 0;
    float _degrees = 0, _pendingDegrees = 0;
};

// What lasts for a single frame, as opposed to what is held.
struct DeviceState {
    std::set<Key> pressedKeys;
    std::set<MouseButton> pressedButtons;
    std::string text;
    float wheel = 0;
    bool wheelTaken = false;
};

struct Devices : Object {
    Devices() {
        Runtime::EachFrame(Runtime::Phase::Poll, this, [this] {
            // Last frame's wheel, now that the UI has had the first pick.
            if (gestures && !frame.wheelTaken) gesture.Spread(frame.wheel);
            // Emptying `next` makes each press show for one frame only, and it also clears
            // wheelTaken.
            frame = std::exchange(next, {});
            // This goes before fingers.Advance, so that the events it reports can show in this
            // same frame.
            gesture.Advance(fingers, gestures && heldButtons.contains(MouseButton::Right));
            fingers.Advance();
        });
    }

    Fingers fingers;
    MouseGesture gesture;
    bool gestures = true;
    Vec2 mouse;
    std::set<Key> heldKeys;
    std::set<MouseButton> heldButtons;
    DeviceState frame, next;
};

} // namespace

std::span<const Touch> Input::Touches() {
    return Global<Devices>().fingers.Touches();
}

bool Input::IsHeld(Key key) {
    return Global<Devices>().heldKeys.contains(key);
}

bool Input::WasPressed(Key key) {
    return Global<Devices>().frame.pressedKeys.contains(key);
}

const std::string& Input::TypedText() {
    return Global<Devices>().frame.text;
}

bool Input::IsHeld(MouseButton button) {
    return Global<Devices>().heldButtons.contains(button);
}

bool Input::WasPressed(MouseButton button) {
    return Global<Devices>().frame.pressedButtons.contains(button);
}

Vec2 Input::MousePosition() {
    return Global<Devices>().mouse;
}

float Input::Wheel() {
    return Global<Devices>().frame.wheel;
}

// Switching off does not cut a running gesture short: notches already pending still play out
// before the fingers lift.
void Input::SetMouseGestures(bool enabled) {
    Global<Devices>().gestures = enabled;
}

// The poll reads this flag just before it replaces `frame`, so it has to be set in the frame whose
// wheel was used.
void Input::KeepWheelFromPinching() {
    Global<Devices>().frame.wheelTaken = true;
}

void InputFeed::FingerDown(int fingerId, Vec2 position) {
    Global<Devices>().fingers.Report({TouchPhase::Began, fingerId, position});
}

void InputFeed::FingerMove(int fingerId, Vec2 position) {
    Global<Devices>().fingers.Report({TouchPhase::Moved, fingerId, position});
}

void InputFeed::FingerUp(int fingerId) {
    Global<Devices>().fingers.Report({TouchPhase::Ended, fingerId, {}});
}

void InputFeed::CancelFingers() {
    auto& devices = Global<Devices>();
    devices.heldButtons.clear();
    // Report only adds to the queue, so the span of touches stays valid during the loop.
    for (const Touch& touch : Input::Touches()) devices.fingers.Report({TouchPhase::Canceled, touch.fingerId, {}});
}

void InputFeed::MouseMove(Vec2 position) {
    auto& devices = Global<Devices>();
    const Vec2 previous = std::exchange(devices.mouse, position);
    // The window may repeat a position; only real movement drags or turns.
    if (position == previous) return;
    if (Input::IsHeld(MouseButton::Left)) FingerMove(kMouseFinger, position);
    if (Input::IsHeld(MouseButton::Right) && devices.gestures) devices.gesture.Turn(position.x - previous.x);
}

void InputFeed::MouseButtonChange(MouseButton button, bool down) {
    auto& devices = Global<Devices>();
    if (down) {
        devices.heldButtons.insert(button);
        // Kept apart from heldButtons, so a click that starts and ends between two polls still
        // counts as pressed.
        devices.next.pressedButtons.insert(button);
    } else {
        devices.heldButtons.erase(button);
    }
    if (button == MouseButton::Left) down ? FingerDown(kMouseFinger, devices.mouse) : FingerUp(kMouseFinger);
}

void InputFeed::Wheel(float notches) {
    Global<Devices>().next.wheel += notches;
}

void InputFeed::KeyChange(Key key, bool down) {
    auto& devices = Global<Devices>();
    if (down) {
        devices.heldKeys.insert(key);
        devices.next.pressedKeys.insert(key);
    } else {
        devices.heldKeys.erase(key);
    }
}

void InputFeed::Text(std::string_view text) {
    Global<Devices>().next.text += text;
}

} // namespace engine
