#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/widgets.h"
#include "support/engine_test.h"

/// Acts only as a player can: touches the screen where something is drawn, types, waits and reads.
/// A step that cannot be done throws, which ends the test, and saves shots/failed/<test>.png.
///
/// Widgets are named by their object's name, their text, or their text's key. "OkWindow/ui_ok" looks only below an
/// object of that name.
class ScreenTest : public EngineTest {
public:
    /// Waits until the widget is drawn, at rest, uncovered and interactable, scrolling it into view if need be.
    void Tap(std::string_view name);
    void Tap(Ref<ui::Box> widget);
    /// Screen pixels, y up. No checks: for pieces of the world.
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.4);
    /// Two fingers about the screen's centre; a factor above 1 spreads them.
    void Pinch(float factor, float twistDegrees = 0);
    /// Taps the field and replaces what it holds.
    void Type(std::string_view field, std::string_view text);
    void Type(Ref<ui::Box> field, std::string_view text);

    /// The widgets of this name that are shown, topmost canvas first.
    std::vector<Ref<ui::Box>> FindAll(std::string_view name);
    bool Shows(std::string_view name) { return !FindAll(name).empty(); }
    /// Every control that a finger can reach without scrolling, with the point at which it does.
    std::vector<std::pair<Ref<ui::Control>, Vec2>> ReachableControls();
    /// Whether some shown text contains this.
    bool Reads(std::string_view text);
    /// Every shown text, for a failure message.
    std::string ScreenText();

    void WaitFor(std::string_view name, double timeoutSeconds = 30);
    void WaitUntilGone(std::string_view name, double timeoutSeconds = 30);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double timeoutSeconds = 30);

    /// Lets animations settle, saves the screen, and fails the test for a raw key, an unfilled placeholder, a missing
    /// glyph or a text that does not fit.
    void Look(std::string_view shotName);

private:
    [[noreturn]] void Fail(const std::string& message);
    /// Replaces what the field that has the focus holds.
    void ReplaceTyped(std::string_view text);
    /// Where a finger reaches the widget, if anywhere.
    std::optional<Vec2> Reach(ui::Box& widget);
    void TapFirstReachable(const std::string& what, const std::function<std::vector<Ref<ui::Box>>()>& candidates);
};
