#pragma once

#include "minigame/ui/hud/game_window.h"
#include "minigame/ui/tutorials/overlays/dialog.h"
#include "minigame/ui/tutorials/overlays/hand.h"
#include "minigame/ui/tutorials/overlays/mask.h"

/// The words that the tutorials' scripts are written in. No hint outlasts its target, since a spotlight on something
/// that is gone, covered or off the screen would leave the player nothing to touch.
namespace Emberfold::guide {

namespace Dialog = UI::Windows::Tutorial::Dialog;
namespace Mask = UI::Windows::Tutorial::Mask;
constexpr auto kTop = UI::Windows::Tutorial::DialogWindow::Orientation::Top;
constexpr auto kBottom = UI::Windows::Tutorial::DialogWindow::Orientation::Bottom;

using Condition = std::function<bool()>;
/// Asked every frame, so a widget that was replaced is found again. Empty while there is nothing to point at.
using Target = std::function<Ref<ui::Box>()>;

template <class T>
bool IsOpen() {
    return UI::Window::Contains<T>();
}
template <class T>
bool IsClosed() {
    return !IsOpen<T>();
}
/// Nothing but the HUD is open.
inline bool ClearScreen() {
    return UI::Window::ContainsOnly<GameWindow>();
}
/// The newest window that is no overlay.
Ref<UI::Window> FrontWindow();

/// A part of a window, for as long as no other window covers it.
template <class T, class Part>
Target In(Part part) {
    return [part]() -> Ref<ui::Box> {
        const Ref<T> window = FrontWindow().As<T>();
        return window ? Ref<ui::Box>(std::invoke(part, *window)) : nullptr;
    };
}

void StopPointing();
void StopAll();

void LookAt(const SceneObject& piece);
/// Moves the camera if the piece is out of sight or under the HUD or a speech, unless a finger is down.
void KeepInView(const SceneObject& piece);

/// A button on the marker of a piece, which is kept in view, for as long as no window covers it.
template <class Spawner, class Part>
Target OnMarker(std::function<Ref<Spawner>()> findSpawner, Part part) {
    return [=]() -> Ref<ui::Box> {
        const Ref<Spawner> spawner = findSpawner();
        if (!spawner || !spawner->Instance() || !FrontWindow().As<GameWindow>()) return nullptr;
        KeepInView(spawner->Node());
        return std::invoke(part, *spawner->Instance());
    };
}

/// Ends at once if the condition already holds.
Routine WaitFor(Condition condition);
/// Shows a speech and waits for the tap that dismisses it.
Routine Tell(std::string text, UI::Windows::Tutorial::DialogWindow::Orientation orientation);
/// Keeps the hand, and unless told otherwise the spotlight, on the target. They stay up afterwards, to glide on.
Routine PointUntil(Target target, Condition done, bool spotlight = true);
/// Waits while a hint on a piece is shown, and keeps the piece in view. Also ends when the piece is gone.
Routine WatchUntil(Ref<SceneObject> piece, Condition done = nullptr);

/// Points at a part of one window until it has opened the next, or has itself been closed.
template <class From, class To, class Part>
Routine Lead(Part part) {
    return PointUntil(In<From>(part), [] { return IsOpen<To>() || IsClosed<From>(); });
}

/// The first two pieces on the board that could be merged.
template <class Piece>
std::optional<std::pair<Ref<Piece>, Ref<Piece>>> FindEqualPair(const std::vector<Ref<Piece>>& pieces) {
    for (const auto& first : pieces) {
        for (const auto& second : pieces) {
            if (first != second && first->GetLevel() == second->GetLevel()) return std::pair(first, second);
        }
    }
    return std::nullopt;
}

} // namespace Emberfold::guide
