/*
 * Turns the name of a widget into touches at a point on the screen. FindAll picks the shown boxes
 * that match, Reach looks for a point where a ray cast really arrives at the widget, and
 * TapFirstReachable runs frames until that point rests. Input goes in through InputFeed, with
 * frames stepped between reports so that the game can take them in. A wait that runs out ends in
 * Fail, which saves the screen and throws.
 */
#include "support/screen_test.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "support/shown_widgets.h"

using namespace engine;

namespace {

constexpr double kPatienceSeconds = 10;
/// Long enough that the next tap does not count as a double tap.
constexpr double kPauseAfterTap = 0.27;

bool Matches(const Ref<ui::Box>& box, std::string_view name) {
    if (box->Node().Name() == name) return true;
    const auto text = box.As<ui::Text>();
    return text && (text->GetText() == name || text->Key() == name);
}

// Reads the scope from its right end, and other objects may stand between its parts: "A/B" accepts
// a widget below A, X, B and Y. Settling on the nearest B is enough, because whatever stands above
// a farther B stands above this one too.
bool LiesBelow(const SceneObject* object, std::string_view scope) {
    const size_t slash = scope.rfind('/');
    for (; object; object = object->Parent()) {
        if (object->Name() != scope.substr(slash + 1)) continue;
        return slash == scope.npos || LiesBelow(object->Parent(), scope.substr(0, slash));
    }
    return false;
}

} // namespace

std::vector<Ref<ui::Box>> ScreenTest::FindAll(std::string_view name) {
    const size_t slash = name.rfind('/');
    auto found = ShownBoxes();
    std::erase_if(found, [&](const Ref<ui::Box>& box) {
        // The whole name is tried before it is split, so a text that itself contains a slash, such
        // as "3/5", can be found.
        if (Matches(box, name)) return false;
        return slash == name.npos || !Matches(box, name.substr(slash + 1)) ||
               !LiesBelow(box->Node().Parent(), name.substr(0, slash));
    });
    return found;
}

std::vector<std::pair<Ref<ui::Control>, Vec2>> ScreenTest::ReachableControls() {
    std::vector<std::pair<Ref<ui::Control>, Vec2>> reachable;
    for (const auto& box : ShownBoxes()) {
        const auto control = box.As<ui::Control>();
        if (!control || !control->AcceptsInput()) continue;
        const auto list = box->Node().GetInParents<ui::ScrollView>();
        // Has to come before Reach, which would scroll the list to bring the control into view.
        if (list && !list->ScreenRect().Contains(box->ScreenRect().Center())) continue;
        if (const auto point = Reach(*box)) reachable.emplace_back(control, *point);
    }
    return reachable;
}

bool ScreenTest::Reads(std::string_view text) {
    return std::ranges::any_of(ShownTexts(),
                               [&](const auto& shown) { return shown->GetText().find(text) != text.npos; });
}

std::string ScreenTest::ScreenText() {
    std::string all;
    for (const auto& text : ShownTexts()) all += "[" + text->GetText() + "] ";
    return all;
}

std::optional<Vec2> ScreenTest::Reach(ui::Box& widget) {
    if (const auto list = widget.Node().GetInParents<ui::ScrollView>()) {
        // Reach is more than a question: it may move the list. The area is measured after this,
        // and callers that wait ask again in later frames.
        if (!list->ScreenRect().Contains(widget.ScreenRect().Center())) list->Reveal(widget);
    }
    // The shares below are taken of the visible part, so a widget that is half off the screen is
    // still touched on the screen.
    const Rect area = widget.ScreenRect().Intersection({{0, 0}, Screen::Size()});
    if (area.IsEmpty()) return std::nullopt;

    // The corners are for backdrops, whose middle lies under their dialog.
    for (const Vec2& share : {Vec2(0.5f), Vec2(0.5f, 0.02f), Vec2(0.02f, 0.9f)}) {
        const auto hits = ui::Raycast(area.At(share));
        // Only the topmost hit counts. If something else covers the widget at this point, the next
        // share is tried.
        const auto control = hits.empty() ? nullptr : hits.front()->Node().GetInParents<ui::Control>();
        if (!control || !control->AcceptsInput()) continue;
        // A text may name the button that it is on, or the hit area laid over the card that it is on.
        const bool overlay = control->GetStyle().floating && control->Node().Parent() &&
                             widget.Node().IsWithin(*control->Node().Parent()) && control->Node().Name() != "Backdrop";
        // Holds in both directions: the label of a button leads to the button, and the name of a
        // panel leads to a control inside it.
        const bool related = widget.Node().IsWithin(control->Node()) || control->Node().IsWithin(widget.Node());
        // The overlay serves only for widgets that are not controls. A control that was asked for
        // must be hit itself, or a disabled one would pass because of the hit area over it.
        if (related || (overlay && !dynamic_cast<ui::Control*>(&widget))) return area.At(share);
    }
    return std::nullopt;
}

void ScreenTest::TapFirstReachable(const std::string& what,
                                   const std::function<std::vector<Ref<ui::Box>>()>& candidates) {
    std::optional<Vec2> point;
    const auto reachableAndStill = [&] {
        // Two looks in a row must find points less than 1.5 pixels apart, so the first look never
        // succeeds, and a widget that slides 4 pixels between looks is waited for. A look that
        // finds nothing clears the point and the comparison starts over.
        const auto previous = std::exchange(point, std::nullopt);
        for (const auto& widget : candidates()) {
            if (widget && (point = Reach(*widget))) break;
        }
        return point && previous && glm::distance(*point, *previous) < 1.5f;
    };
    if (!RunUntil(reachableAndStill, kPatienceSeconds)) {
        Fail("Cannot tap " + what + (candidates().empty() ? ": it is not shown" : ": it is covered or disabled"));
    }
    TapAt(*point);
}

void ScreenTest::Tap(std::string_view name) {
    TapFirstReachable("\"" + std::string(name) + "\"", [&] { return FindAll(name); });
}

void ScreenTest::Tap(Ref<ui::Box> widget) {
    TapFirstReachable("the widget \"" + widget->Node().Name() + "\"", [&] { return std::vector{widget}; });
}

void ScreenTest::TapAt(Vec2 point) {
    InputFeed::FingerDown(0, point);
    // The finger stays down for two frames, so that press and release do not fall into the same
    // one.
    Step(2);
    InputFeed::FingerUp(0);
    Run(kPauseAfterTap);
}

void ScreenTest::Drag(Vec2 from, Vec2 to, double seconds) {
    InputFeed::FingerDown(0, from);
    Step(2);
    // With frames of 0.02 seconds, 0.4 seconds make 20 moves. At least one is made, so a drag of
    // no duration still arrives at `to`.
    const int frames = std::max(CeilToInt(seconds / frameSeconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::FingerMove(0, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    // Keeps the finger at rest before it lifts, so the drag does not end in mid-motion.
    Step(6);
    InputFeed::FingerUp(0);
    Run(kPauseAfterTap);
}

void ScreenTest::Pinch(float factor, float twistDegrees) {
    constexpr int kFrames = 20;
    for (int frame = 0; frame <= kFrames; ++frame) {
        const float t = static_cast<float>(frame) / kFrames;
        // Half the way between the fingers. On a screen 1,000 pixels wide, a factor of 2 lengthens
        // it from 150 to 300 pixels, so the fingers go from 300 to 600 apart.
        const Vec2 arm = Euler(0, 0, twistDegrees * t) * Vec3(0.15f * Screen::Size().x * Lerp(1.f, factor, t), 0, 0);
        // Frame 0 puts both fingers down at the starting distance; the 20 frames after it move
        // them.
        const auto report = frame == 0 ? InputFeed::FingerDown : InputFeed::FingerMove;
        report(0, Screen::Size() / 2.f - arm);
        report(1, Screen::Size() / 2.f + arm);
        Step();
    }
    InputFeed::FingerUp(0);
    InputFeed::FingerUp(1);
    Run(kPauseAfterTap);
}

void ScreenTest::Type(std::string_view field, std::string_view text) {
    Tap(field);
    ReplaceTyped(text);
}

void ScreenTest::Type(Ref<ui::Box> field, std::string_view text) {
    Tap(std::move(field));
    ReplaceTyped(text);
}

void ScreenTest::ReplaceTyped(std::string_view text) {
    // The keys go down in one frame and up in the next. Control must be up again before the new
    // text is fed, or the text would arrive with it held.
    for (const bool down : {true, false}) {
        InputFeed::KeyChange(Key::Control, down);
        InputFeed::KeyChange(Key::Backspace, down);
        Step();
    }
    InputFeed::Text(text);
    Step(2);
}

void ScreenTest::WaitFor(std::string_view name, double timeoutSeconds) {
    WaitUntil(std::string(name) + " to show", [&] { return Shows(name); }, timeoutSeconds);
}

void ScreenTest::WaitUntilGone(std::string_view name, double timeoutSeconds) {
    WaitUntil(std::string(name) + " to go", [&] { return !Shows(name); }, timeoutSeconds);
}

void ScreenTest::WaitUntil(std::string_view what, const std::function<bool()>& condition, double timeoutSeconds) {
    if (!RunUntil(condition, timeoutSeconds)) Fail("Waited in vain for " + std::string(what));
}

void ScreenTest::Look(std::string_view shotName) {
    Run(0.5);
    Screenshot(shotName);
    ExpectLegibleTexts(shotName);
}

void ScreenTest::Fail(const std::string& message) {
    // Saved before the throw, while the screen is still as the failed step left it.
    Screenshot(std::string("failed/") + testing::UnitTest::GetInstance()->current_test_info()->name());
    throw std::runtime_error(message + ".\nOn screen: " + ScreenText());
}
