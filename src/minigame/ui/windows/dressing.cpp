/*
 * Prepares the screen that a window's template fills. Passive only makes it, while Overlay and
 * Dialog also set _screenOverlap and add one animator each. Those animators get their timing and
 * the window's canvas group from Animate.
 */
#include "minigame/ui/windows/dressing.h"

namespace Emberfold::UI::dress {
namespace {

template <class Animator>
Animator& Animate(Window& window) {
    auto& animator = window.Node().Add<Animator>();
    animator._canvasGroup = ui::BoxOf(window);
    animator._showTime = 0.22f;
    animator._hideTime = 0.14f;
    return animator;
}

} // namespace

ui::Box& Passive(Window& window, int sortingOrder) {
    return kit::Screen(window.Node(), sortingOrder);
}

ui::Box& Overlay(Window& window, int sortingOrder) {
    ui::Box& screen = Passive(window, sortingOrder);
    window._screenOverlap = true;
    Animate<WindowAnimatorAlpha>(window);
    return screen;
}

kit::DialogParts Dialog(Window& window, std::string title, kit::Tone tone, int sortingOrder) {
    // Built on Passive, since Overlay would add a second animator to the window.
    const auto dialog = kit::Dialog(kit::Stack(Passive(window, sortingOrder)), std::move(title), tone);
    window._screenOverlap = true;
    PopIn(window, dialog.frame);
    return dialog;
}

void PopIn(Window& window, ui::Box& frame) {
    auto& animator = Animate<WindowAnimatorScaler>(window);
    // Only the frame is scaled, while the canvas group from Animate is that of the whole window.
    animator._root = frame.Node();
    animator._showScale = Curve::Overshoot(0.3f, 1);
    animator._hideScale = Curve::EaseIn(1, 0);
}

} // namespace Emberfold::UI::dress
