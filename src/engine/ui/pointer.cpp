/*
 * Reads touches and the wheel in the input phase of each frame and passes them to listeners in the
 * scene. PointerEvents keeps one Press per finger, from the touch's beginning until it ends or is
 * cancelled. A press remembers the object it began on, and both its pointer listener and its drag
 * listener are searched from there upwards. The wheel keeps no state: it goes to the nearest
 * listener from the object under the mouse.
 */
#include "engine/ui/pointer.h"

#include <map>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

// Taken of the shorter side: on a screen 1080 pixels across, a drag starts after 21.6 pixels.
constexpr float kDragScreenShare = 0.02f;

Ref<SceneObject> TopmostAt(Vec2 point) {
    const auto hits = Raycast(point);
    return hits.empty() ? nullptr : &hits.front()->Node();
}

template <class Listener, class Accepts>
Ref<Listener> FindListener(const Ref<SceneObject>& start, Accepts accepts) {
    // The search includes the start itself, and a null start finds nothing.
    for (SceneObject* object = start.Get(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* listener = dynamic_cast<Listener*>(component.get());
            if (listener && component->IsActiveAndEnabled() && accepts(*listener)) return listener;
        }
    }
    return nullptr;
}

template <class Listener>
Ref<Listener> FindListener(const Ref<SceneObject>& start) {
    return FindListener<Listener>(start, [](Listener&) { return true; });
}

template <class Listener>
void Tell(const Ref<Listener>& listener, void (Listener::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (listener) Guarded([&] { (*listener.*hook)(event); });
}

/// One finger, from press to release.
class Press {
public:
    explicit Press(const Touch& touch)
        : _event{touch.fingerId, touch.position, touch.position},
          _origin(TopmostAt(touch.position)),
          _pressed(FindListener<IPointerListener>(_origin)) {
        Tell(_pressed, &IPointerListener::OnPointerDown, _event);
    }

    void Move(const Touch& touch) {
        _event.position = touch.position;
        _event.delta = touch.deltaPosition;
        const float slop = kDragScreenShare * std::min(Screen::Size().x, Screen::Size().y);
        // BeginDrag sets _moved even when nobody accepts, so a press looks for a drag listener
        // only once.
        if (!_moved && glm::distance(_event.position, _event.pressPosition) > slop) BeginDrag();
        Tell(_dragged, &IDragListener::OnDrag, _event);
    }

    void Release(bool cancelled) {
        _event.delta = {};
        // Looked up before OnPointerUp, whose handler may change what lies under the finger.
        const bool clicked = !cancelled && FindListener<IPointerListener>(TopmostAt(_event.position)) == _pressed;
        Tell(_pressed, &IPointerListener::OnPointerUp, _event);
        if (clicked) Tell(_pressed, &IPointerListener::OnPointerClick, _event);
        Tell(_dragged, &IDragListener::OnEndDrag, _event);
    }

private:
    void BeginDrag() {
        _moved = true;
        _dragged = FindListener<IDragListener>(_origin, [&](IDragListener& l) { return l.AcceptsDrag(_event); });
        // One component can be both listeners through different interfaces, so identities are
        // compared. It then keeps its press during the drag.
        if (_dragged && _dragged.Identity() != _pressed.Identity()) {
            // Clearing _pressed keeps Release from sending a second OnPointerUp or a click.
            Tell(std::exchange(_pressed, nullptr), &IPointerListener::OnPointerUp, _event);
        }
        Tell(_dragged, &IDragListener::OnBeginDrag, _event);
    }

    // The constructor fills these in the order declared here: _pressed is searched from _origin,
    // so it must come after it.
    PointerEvent _event;
    Ref<SceneObject> _origin;
    Ref<IPointerListener> _pressed;
    Ref<IDragListener> _dragged;
    bool _moved = false;
};

class PointerEvents : public Object {
public:
    PointerEvents() {
        Runtime::EachFrame(Runtime::Phase::Input, this, [this] {
            for (const Touch& touch : Input::Touches()) Follow(touch);
            if (Input::Wheel() != 0) TurnWheel();
        });
    }

private:
    void Follow(const Touch& touch) {
        if (touch.fingerId >= Input::kFirstGestureFinger) return;
        // A finger that begins again replaces any press still stored under its id.
        if (touch.phase == TouchPhase::Began) _presses.insert_or_assign(touch.fingerId, Press(touch));

        const auto press = _presses.find(touch.fingerId);
        if (press == _presses.end()) return;
        if (touch.phase == TouchPhase::Moved) press->second.Move(touch);
        // Taken out of the map first, so the finished press is no longer stored while its handlers
        // run.
        if (touch.IsOver()) _presses.extract(press).mapped().Release(touch.phase == TouchPhase::Canceled);
    }

    static void TurnWheel() {
        if (const auto listener = FindListener<IWheelListener>(TopmostAt(Input::MousePosition()))) {
            // Called only when a listener takes the wheel.
            Input::KeepWheelFromPinching();
            listener->OnWheel(Input::Wheel(), Input::MousePosition());
        }
    }

    std::map<int, Press> _presses;
};

} // namespace

void StartPointerEvents() {
    Global<PointerEvents>();
}

} // namespace engine::ui
