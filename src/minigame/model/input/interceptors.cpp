/*
 * Decides which touches are kept from the board. These classes override just the test, so a touch
 * they accept reaches the empty default handlers and nothing happens.
 */
#include "minigame/model/input/interceptors.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "minigame/model/screens.h"
#include "minigame/ui/windows/window.h"

namespace Emberfold {
namespace {

bool OnMask(const Touch& touch) {
    const auto& test = Screens::Instance()->OnMask;
    // With no mask test set, no touch counts as masked.
    return test && test(touch);
}

} // namespace

bool WindowOverlapSwipeInterceptor::CanStartSwipe(const Touch&) const {
    return UI::Window::ScreenOverlaped();
}

bool WindowOverlapTapInterceptor::CanTap(const Touch&) const {
    return UI::Window::ScreenOverlaped();
}

bool MaskSwipeInterceptor::CanStartSwipe(const Touch& touch) const {
    return OnMask(touch);
}

bool MaskTapInterceptor::CanTap(const Touch& touch) const {
    return OnMask(touch);
}

bool ControlTapInterceptor::CanTap(const Touch& touch) const {
    const auto hits = ui::Raycast(touch.position);
    // Only the first hit is tested, so a control further down the list does not claim the tap.
    return !hits.empty() && hits.front().As<ui::Control>();
}

} // namespace Emberfold
