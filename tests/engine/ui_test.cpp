/*
 * Drives widgets by simulated touches, keys and mouse input, and checks what was clicked, where
 * things lie and what text they show. Tests build their screens through a template, keep
 * references to the widgets they need, and then act as a player would, by the text on a widget or
 * by a place on the screen. The references also show whether a widget still exists after its own
 * handler has run.
 */
#include "engine/input/input.h"
#include "engine/platform/localization.h"
#include "engine/platform/screen.h"
#include "kit/kit.h"
#include "support/screen_test.h"

namespace {

struct Widgets : ScreenTest {
    /// Builds as a template does, on a canvas whose units are two to a pixel.
    static Ref<ui::Box> Build(const std::function<void(ui::Box&)>& fill, int order = 0) {
        return Template<Component>([&](Component& root) { fill(kit::Screen(root.Node(), order)); })
            .Instantiate()
            ->Node()
            .Get<ui::Box>();
    }
};

} // namespace

TEST_F(Widgets, AButtonMayDestroyItsOwnWindow) {
    const auto window = Build([](ui::Box& root) {
        auto& button = kit::Button(kit::Dialog(root, "Title").body, kit::Tone::Confirm, "ui_ok");
        // Destroys the button in the middle of its own notification. The handler after it is still
        // called, and its exception is logged instead of ending the test.
        button.onClick.Add([&root] { root.Node().DestroyImmediate(); });
        button.onClick.Add([] { throw std::runtime_error("handler"); });
    });
    Tap("ui_ok");
    EXPECT_FALSE(window);
    EXPECT_EQ(log.TakeErrors("handler"), 1);
}

TEST_F(Widgets, OnlyTheTopmostWidgetOfAnInteractableGroupIsClicked) {
    int clicks = 0;
    const auto lower = Build([&](ui::Box& root) { kit::HitArea(root).onClick.Add([&] { ++clicks; }); });
    // The higher order puts this screen in front. It first takes the tap itself; then it lets
    // touches through, but the lower group does not react. Only the third tap counts.
    const auto upper = Build([](ui::Box& root) { kit::Backdrop(kit::Stack(root)); }, 5);
    TapAt({100, 100});
    upper->SetGroupBlocksTouches(false);
    lower->SetGroupInteractable(false);
    TapAt({100, 100});
    EXPECT_EQ(clicks, 0);
    lower->SetGroupInteractable(true);
    TapAt({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ALongListScrollsInsideItsDialogInsteadOfClicking) {
    Ref<ui::ScrollView> list;
    int clicked = -1;
    Build([&](ui::Box& root) {
        list = kit::List(kit::Dialog(root, "Title").body);
        for (int i = 0; i < 40; ++i) {
            // The index is captured by value, as the loop is over when a click comes.
            kit::Button(list->Content(), kit::Tone::Inform, ToText(i)).onClick.Add([&, i] { clicked = i; });
        }
    });
    // Forty buttons must not stretch the dialog past the screen: the list keeps its room and
    // scrolls.
    EXPECT_GT(list->ScreenRect().min.y, 0);
    EXPECT_EQ(list->NormalizedPosition(), 1);
    // The drag begins over the buttons, yet it must only scroll, away from the position 1 that the
    // list starts with.
    Drag({270, 400}, {270, 800});
    EXPECT_LT(list->NormalizedPosition(), 0.9f);
    EXPECT_EQ(clicked, -1);
    Tap("39");
    EXPECT_EQ(clicked, 39);
}

TEST_F(Widgets, PositionsAreScreenPixelsAndSurviveALayout) {
    Ref<ui::Text> marker;
    Build([&](ui::Box& root) { marker = kit::Label(root, "a").Pin(kit::anchor::kCenter); });
    // Set in pixels although the canvas has other units. The longer text then changes the width,
    // and the centre must stay where it was.
    marker->Node().SetPosition({100, 200, 0});
    marker->SetText("a much longer text");
    EXPECT_LT(glm::distance(marker->ScreenRect().Center(), Vec2(100, 200)), 0.01f);
}

TEST_F(Widgets, TextShrinksThenWrapsAndFollowsTheLanguage) {
    Ref<ui::Text> text;
    Build([&](ui::Box& root) { text = kit::Label(kit::Column(root).Width(300), "ui_close"); });
    const float oneLine = text->ActualSize().y;
    // The label was given a key, so the new language replaces its text without a rebuild.
    engine::Localization::SetLanguage("Spanish");
    EXPECT_EQ(text->GetText(), "Cerrar");

    // Somewhat too wide for 300 units, this text shrinks and keeps the height of one line; the
    // next is too long for that and wraps.
    text->SetText("Sixteen letters!!");
    EXPECT_EQ(text->ActualSize().y, oneLine);
    text->SetText("Far too many words to stand on a single line");
    EXPECT_GT(text->ActualSize().y, oneLine);
    EXPECT_FALSE(text->Overflows());
}

TEST_F(Widgets, AFieldEditsWholeCharactersUpToItsLimit) {
    Ref<ui::InputField> field;
    std::string ended;
    Build([&](ui::Box& root) { field = kit::Field(kit::Column(root), "Name"); });
    field->_characterLimit = 4;
    field->onEndEdit.Add([&](std::string text) { ended = text; });
    // The limit counts characters, not bytes: "añoñ" is kept, and Backspace removes the whole last
    // ñ. A limit of four bytes would have stopped at "año" and ended with "añ".
    Type("Name", "añoñez");
    engine::InputFeed::KeyChange(engine::Key::Backspace, true);
    // A tap elsewhere ends the editing and so calls the handler.
    TapAt({10, 10});
    EXPECT_EQ(ended, "año");
}

TEST_F(Widgets, TheMouseIsAFingerAndTheWheelAPinch) {
    using namespace engine;
    // Press and release arrive before a frame has run, and still become two frames of touch, so
    // that a quick click is not lost.
    InputFeed::MouseButtonChange(MouseButton::Left, true);
    InputFeed::MouseButtonChange(MouseButton::Left, false);
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Step();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
    }

    const auto spread = [] { return glm::distance(Input::Touches()[0].position, Input::Touches()[1].position); };
    // One notch makes two touches that move apart over some frames and are then lifted.
    InputFeed::Wheel(1);
    ASSERT_TRUE(RunUntil([] { return Input::Touches().size() == 2; }));
    const float before = spread();
    Step(4);
    EXPECT_GT(spread(), before);
    EXPECT_TRUE(RunUntil([] { return Input::Touches().empty(); }, 1));
}
