#pragma once

// What a window's template starts from. Each function settles how the window stacks, what it blocks and how it comes
// and goes; the template may change those fields afterwards.

#include "kit/kit.h"
#include "windows/framework/windows_pathes.h"

/// Sorting orders. Of two windows with the same order, the later one draws on top.
namespace order {

/// The blurred still of the world.
constexpr int kStill = -100;
constexpr int kHud = 0;
/// Beside a building, and the placement mode.
constexpr int kPopup = 100;
constexpr int kDialog = 200;
/// Dialogues that are told over any window.
constexpr int kStory = 300;
/// Toasts and flying icons.
constexpr int kEffects = 400;
constexpr int kPoster = 500;
/// Whatever may open while the game is loading, and messages.
constexpr int kOverPoster = 600;
constexpr int kWaiting = 700;
constexpr int kLostConnection = 800;

} // namespace order

namespace dress {

/// A dialog that pops up over the dimmed and blurred world.
kit::DialogParts Dialog(Window& window, std::string titleKey, kit::Tone tone = kit::Tone::Inform);
/// The same dialog, rising into place with a bounce and sinking away: for news worth a celebration.
kit::DialogParts RisingDialog(Window& window, std::string titleKey, kit::Tone tone = kit::Tone::Inform);
/// A dialog that slides up from the bottom and leaves the world in view.
kit::DialogParts Sheet(Window& window, std::string titleKey, kit::Tone tone = kit::Tone::Inform);
/// A small dialog above everything but the waiting overlay, with a large icon and no close button.
kit::DialogParts Notice(Window& window, Sprite icon, std::string titleKey, kit::Tone tone = kit::Tone::Inform);
/// The same notice, rising into place and sinking away: for a reward.
kit::DialogParts RisingNotice(Window& window, Sprite icon, std::string titleKey, kit::Tone tone = kit::Tone::Inform);

/// The whole screen, faded in and out, holding the camera still. It catches no touches until given a backdrop.
ui::Box& Overlay(Window& window, int sortingOrder);
/// The whole screen with no animation, blocking nothing: for the HUD, toasts and effects.
ui::Box& Passive(Window& window, int sortingOrder);

// The animators on their own, for windows of another shape.
void PopIn(Window& window, ui::Box& frame);
void FadeIn(Window& window);
/// Played by two clips, whose lengths are the window's times.
void Rise(Window& window, ui::Box& frame);
/// `frame` comes from this far off its place.
void SlideIn(Window& window, ui::Box& frame, Vec2 from);

} // namespace dress
