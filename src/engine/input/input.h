#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. A touch never begins and ends in the same frame.
struct Touch {
    int fingerId = 0;
    /// Screen pixels, y up.
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    /// 2 for the second tap of a double tap.
    int tapCount = 1;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Letters, digits and punctuation are their lower-case character: `Key{'w'}`.
enum class Key : int {
    Backspace = '\b',
    Tab = '\t',
    Enter = '\r',
    Escape = 27,
    Space = ' ',
    Delete = 127,
    Left = 256,
    Right,
    Up,
    Down,
    Home,
    End,
    Shift,
    Control,
    Alt,
};

enum class MouseButton { Left, Right, Middle };

/// What the player is doing in this frame. The game reads touches only: on the desktop the mouse is one finger, the
/// wheel a pinch and a right-drag a twist. Keys and the raw mouse are for text fields and the developer tools.
namespace Input {

/// The two fingers that the wheel and the right-drag make up have this id and the next. The UI ignores them.
constexpr int kFirstGestureFinger = 1001;

std::span<const Touch> Touches();

bool IsHeld(Key key);
/// Went down in this frame, or repeats because it is held.
bool WasPressed(Key key);
const std::string& TypedText();

bool IsHeld(MouseButton button);
bool WasPressed(MouseButton button);
Vec2 MousePosition();
/// Notches in this frame; positive is away from the user.
float Wheel();

/// Editors switch off the wheel's pinch and the right-drag's twist, to read them as they are.
void SetMouseGestures(bool enabled);
/// The UI has used this frame's wheel to scroll something.
void KeepWheelFromPinching();

} // namespace Input

/// Where the window, or a test, reports what happened. It shows in Input from the next frame on.
namespace InputFeed {

void FingerDown(int fingerId, Vec2 position);
void FingerMove(int fingerId, Vec2 position);
void FingerUp(int fingerId);
void CancelFingers();

void MouseMove(Vec2 position);
void MouseButtonChange(MouseButton button, bool down);
void Wheel(float notches);

void KeyChange(Key key, bool down);
void Text(std::string_view text);

} // namespace InputFeed
} // namespace engine
