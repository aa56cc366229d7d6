#pragma once

#include "kit/kit.h"
#include "minigame/ui/windows/window.h"

namespace Emberfold::UI {

/// Sorting orders, since the registry knows none. The main game's poster and lost-connection window lie above all but
/// the splash.
namespace order {

constexpr int kMarkers = -10;
constexpr int kHud = 0;
constexpr int kFeature = 200;
/// What a feature window opens on top of itself.
constexpr int kDetail = 220;
/// The no-crystals and chest windows.
constexpr int kOverFeature = 250;
constexpr int kMask = 300;
constexpr int kHand = 310;
constexpr int kSpeech = 320;
constexpr int kFlying = 400;
constexpr int kSplash = 550;

} // namespace order

/// What a window's template starts from.
namespace dress {

/// The whole screen with no animation, blocking nothing.
ui::Box& Passive(Window& window, int sortingOrder);
/// The whole screen, faded in and out, keeping touches from the board.
ui::Box& Overlay(Window& window, int sortingOrder);
/// A dialog that pops up over the dimmed board, and takes no input while it comes or goes.
kit::DialogParts Dialog(Window& window, std::string title, kit::Tone tone = kit::Tone::Inform,
                        int sortingOrder = order::kFeature);
/// That animator on its own.
void PopIn(Window& window, ui::Box& frame);

} // namespace dress

} // namespace Emberfold::UI
