/*
 * Builds three windows that cover the screen, and runs the wipe of one of them. All three share
 * the splash's sorting order and catch touches. The splash and the blocker need no more than their
 * template, while TranzitionWindow waits for Init, which starts a routine that covers the screen,
 * calls back, uncovers it and destroys the window.
 */
#include "minigame/ui/windows/plain_windows.h"

#include "minigame/ui/windows/dressing.h"

namespace Emberfold {
namespace {

using UI::Windows::SplashScreenWindow;

void BuildSplashScreenWindow(SplashScreenWindow& window) {
    auto& screen = UI::dress::Overlay(window, UI::order::kSplash);
    // It is there to hide a scene change, so it cannot take time to appear.
    window.Node().Get<UI::WindowAnimatorAlpha>()->_showTime = 0;
    window._screenBlock = true;
    kit::Wallpaper(screen, kit::palette::kRare).CatchTouches();

    auto& column = kit::Column(screen, 48).Centered();
    auto& emblem = kit::Stack(column).Size(560);
    kit::Glow(emblem, kit::palette::kPremium, 560);
    kit::Icon(emblem, "🐉", 360);
    kit::OverScene(kit::Logo(column, "Emberfold"));
    window._arrows = kit::Icon(column, kit::icons::kRefresh, 128).Node();
    window._rotateSpeed = -300;
}

void BuildBlockerWindow(BlockerWindow& window) {
    kit::Stack(UI::dress::Passive(window, UI::order::kSplash)).CatchTouches();
    window._screenOverlap = true;
}

void BuildTranzitionWindow(TranzitionWindow& window) {
    auto& screen = kit::Stack(UI::dress::Passive(window, UI::order::kSplash)).CatchTouches();
    window._screenOverlap = true;
    // Parked far to the left, out of sight until the first step of the tween places it.
    window._wipe =
        screen.Child<ui::Image>().SetColor(kit::palette::kInk).Size(4400).Pin(kit::anchor::kCenter, {-9000, 0});
    window._start = {20, -1, 0, 0.45f};
    window._end = {20, 0, 1, 0.45f};
}

const UI::Window::Entry<SplashScreenWindow> kSplash(BuildSplashScreenWindow);
const UI::Window::Entry<BlockerWindow> kBlocker(BuildBlockerWindow);
const UI::Window::Entry<TranzitionWindow> kTranzition(BuildTranzitionWindow);

} // namespace

void TranzitionWindow::Init(std::function<void()> onTratnzit) {
    // A second callback is dropped, not queued: only the first one runs.
    if (_process) return Console::Error("Try to init TranzitionWindow twice");
    _process = StartRoutine(Process(std::move(onTratnzit)));
}

Routine TranzitionWindow::Process(std::function<void()> onTratnzit) {
    co_await UnitProcess(_start);
    // The wipe has reached the centre and covers the screen, so a change made by the callback is
    // not seen. The callback may be empty.
    if (onTratnzit) onTratnzit();
    co_await UnitProcess(_end);
    Destroy<TranzitionWindow>();
}

// Not a coroutine itself: it turns the wipe at once and returns the tween. The tween outlives this
// call, so unit and turn are captured by value.
Routine TranzitionWindow::UnitProcess(Unit unit) {
    const Quat turn = Euler(0, 0, static_cast<float>(unit.Angle));
    _wipe->Node().SetLocalRotation(turn);
    return TweenByFrameDeltas(unit.Duration, [=, this](float t) {
        // Moves the wipe along its own tilted axis. At 20 degrees and a width of 4400, an offset
        // of -1 gives about (-4135, -1505), and 0 gives the centre.
        _wipe->SetAnchoredPosition(turn * engine::kRight * _wipe->ActualSize().x *
                                   Lerp(unit.StartOffset, unit.EndOffset, t));
    });
}

} // namespace Emberfold
