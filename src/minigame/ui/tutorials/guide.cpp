/*
 * Implements the shared hints of the tutorials as coroutines that check their condition once a
 * frame and adjust the hand, spotlight and camera in between.
 */
#include "minigame/ui/tutorials/guide.h"

#include "engine/platform/screen.h"
#include "minigame/model/camera/camera_mover.h"
#include "minigame/model/camera/main_camera.h"

namespace Emberfold::guide {

Ref<UI::Window> FrontWindow() {
    auto windows = UI::Window::Live();
    // The tutorial's own overlays are left out, or a hint would count as covering the window it
    // points into.
    std::erase_if(windows, [](const Ref<UI::Window>& window) {
        return window.As<HandWindow>() || window.As<MaskWindow>() || window.As<UI::Windows::Tutorial::DialogWindow>();
    });
    return windows.empty() ? nullptr : windows.back();
}

void StopPointing() {
    Hand::Stop();
    Mask::Stop();
}

void StopAll() {
    StopPointing();
    Dialog::Stop();
}

void LookAt(const SceneObject& piece) {
    CameraMoverSingleton::Instance()->Mover().LookAt(piece);
}

void KeepInView(const SceneObject& piece) {
    constexpr float kMargin = 0.25f;
    // Height as a share of the screen: at 1080 pixels, a y of 200 gives about 0.19, below the
    // margin of 0.25, so the camera moves.
    const float height = MainCamera::Instance()->GetCanvasPosition(piece.Position()).y / engine::Screen::Size().y;
    if ((height < kMargin || height > 1 - kMargin) && engine::Input::Touches().empty()) LookAt(piece);
}

Routine WaitFor(Condition condition) {
    if (!condition()) co_await Until(condition);
}

Routine Tell(std::string text, UI::Windows::Tutorial::DialogWindow::Orientation orientation) {
    Dialog::Show(text, orientation, true);
    co_await Until(std::not_fn(Dialog::Exists));
}

Routine PointUntil(Target target, Condition done, bool spotlight) {
    // The step to the next frame sits in the loop header, so both continues below still wait a
    // frame.
    for (Ref<ui::Box> shown; !done(); co_await NextFrame()) {
        const Ref<ui::Box> widget = target();
        if (!widget || !widget->IsActiveAndEnabled()) {
            StopPointing();
            // Forgetting the widget makes the hand and spotlight be set again when the same one
            // returns.
            shown = nullptr;
            continue;
        }
        if (const auto list = widget->Node().GetInParents<ui::ScrollView>()) list->Reveal(*widget);
        // Hints are set only when the widget changes, so the hand is not started anew every frame.
        if (std::exchange(shown, widget) == widget) continue;
        Hand::Tap(*widget);
        if (spotlight) Mask::Set(*widget);
    }
}

Routine WatchUntil(Ref<SceneObject> piece, Condition done) {
    // The piece is tested first, so a condition may use it, and an empty condition is allowed.
    for (; piece && !(done && done()); co_await NextFrame()) KeepInView(*piece);
}

} // namespace Emberfold::guide
