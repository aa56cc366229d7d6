/*
 * Covers the window manager's bookkeeping and the three animators that windows use. The first
 * tests spawn, close and destroy sample windows and look at which are open and whether the screen
 * is blocked or overlapped. The others put one animator on a bare box and step frames of chosen
 * lengths, because the animators differ in how they count time: by frames, by time summed so far,
 * or by comparing frame times.
 */
#include "windows/framework/windows_manager.h"

#include "foundation/di/container.h"
#include "support/screen_test.h"
#include "windows/framework/animators/window_animator_alpha.h"
#include "windows/framework/animators/window_animator_motion.h"
#include "windows/framework/animators/window_animator_scaler.h"
#include "windows/framework/dressing.h"
#include "windows/framework/window_root.h"

using testing::ThrowsMessage;

namespace {

struct SampleDialog : Window {};
// Derives from SampleDialog so that a lookup which accepted subclasses would be caught.
struct SampleSheet : SampleDialog {};
// Has no entry in WindowsPathes below, so spawning it must fail.
struct Unlisted : Window {};

const engine::TemplateLibrary::Entry kDialog("Tests/Dialog", Template<SampleDialog>([](SampleDialog& window) {
                                                 dress::Dialog(window, "Dialog");
                                             }));
const engine::TemplateLibrary::Entry kSheet("Tests/Sheet", Template<SampleSheet>([](SampleSheet& window) {
                                                dress::Sheet(window, "Sheet");
                                            }));

struct Windows : ScreenTest {
    SceneObjectDIContainer container;
    WindowsManager windows{
        WindowRoot::DefaultTemplate(),
        WindowsPathes({{typeid(SampleDialog), "Tests/Dialog"}, {typeid(SampleSheet), "Tests/Sheet"}}), container};
};

} // namespace

TEST_F(Windows, OneOfEachExactClassIsOpen) {
    const auto sheet = windows.Spawn<SampleSheet>();
    EXPECT_EQ(sheet->Node().Root().Name(), "SampleSheet_Root");
    EXPECT_FALSE(windows.Contains<SampleDialog>());
    EXPECT_EQ(windows.GetOrSpawn<SampleSheet>(), sheet);
    EXPECT_THAT([&] { windows.Spawn<SampleSheet>(); }, ThrowsMessage<std::logic_error>("Already contains SampleSheet"));
    EXPECT_THAT([&] { windows.Spawn<Unlisted>(); },
                ThrowsMessage<std::logic_error>("There is no window Unlisted in Windows"));

    // Destroys the window without Close, and the manager must still drop it from its open windows.
    sheet->Node().DestroyImmediate();
    EXPECT_TRUE(windows.OpenWindows().empty());
    windows.Dispose();
    EXPECT_THAT([&] { windows.Spawn<SampleSheet>(); }, ThrowsMessage<std::logic_error>("Already disposed"));
}

TEST_F(Windows, ALateSecondCloseSparesTheNewerWindow) {
    const auto older = windows.Spawn<SampleDialog>();
    const Ref<SceneObject> root = older->Node().Root();
    older->Close();
    const auto newer = windows.Spawn<SampleDialog>();
    // The second Close comes when the class already has a new window. It must not take that one
    // down by its type; it ends in one log line instead.
    older->Close();
    Run(1);
    EXPECT_FALSE(root);
    EXPECT_EQ(windows.Get<SampleDialog>(), newer);
    EXPECT_EQ(log.Count("Try to destroy dont extist window, SampleDialog"), 1);
}

TEST_F(Windows, TheScreenIsBlockedOnceShownAndOverlappedThroughTheClosingFrame) {
    const auto dialog = windows.Spawn<SampleDialog>();
    EXPECT_FALSE(windows.ScreenBlocked());
    Run(0.5);
    EXPECT_TRUE(windows.ScreenBlocked());

    dialog->Close();
    // Blocking ends with the call to Close, while overlapping lasts until the next frame has run.
    EXPECT_FALSE(windows.ScreenBlocked());
    EXPECT_TRUE(windows.ScreenOverlapped());
    Step();
    EXPECT_FALSE(windows.ScreenOverlapped());
}

TEST_F(Windows, ASheetSlidesToItsPlaceAndDestroyAllSkipsTheAnimation) {
    const auto sheet = windows.Spawn<SampleSheet>();
    const Ref<ui::Box> close = sheet->Node().FindChild("Close")->Get<ui::Box>();
    // An upper end below 0 puts the whole button off the screen. After the slide its lower end is
    // above 0.
    EXPECT_LT(close->ScreenRect().max.y, 0);
    Run(0.5);
    EXPECT_GT(close->ScreenRect().min.y, 0);

    windows.DestroyAll();
    Step();
    EXPECT_FALSE(sheet);
}

TEST_F(Windows, AFadeCountsItsFirstFrameAndStartsOverFromItsOwnEnd) {
    auto& box = SceneObject::Create("Canvas").Add<ui::Canvas>().Child<ui::Box>();
    auto& fade = box.Node().Add<Common::Windows::WindowAnimatorAlpha>();
    Step();
    fade.Show();
    // The fade takes 30 frames and Show itself counts as the first: 1/30 at once, 29/30 after 28
    // more steps, and 1 after the next.
    EXPECT_FLOAT_EQ(box.GroupAlpha(), 1 / 30.f);
    Step(28);
    EXPECT_NEAR(box.GroupAlpha(), 29 / 30.f, 1e-5);
    Step();
    EXPECT_EQ(box.GroupAlpha(), 1);

    fade.Show();
    Step(5);
    fade.Hide();
    // The show had reached only 6/30, yet hiding starts from full: its 18 frames begin with 17/18,
    // and 17 more steps bring it to 0.
    EXPECT_FLOAT_EQ(box.GroupAlpha(), 17 / 18.f);
    Step(17);
    EXPECT_NEAR(box.GroupAlpha(), 0, 1e-6);
    EXPECT_TRUE(box.IsGroupInteractable());

    // A show time of zero must finish within the call, not divide by it or wait for a frame.
    fade._showTime = 0;
    fade.Show();
    EXPECT_EQ(box.GroupAlpha(), 1);
}

TEST_F(Windows, AScaleShowsEachFrameTheTimeCountedBeforeIt) {
    auto& box = SceneObject::Create("Canvas").Add<ui::Canvas>().Child<ui::Box>();
    auto& scaler = box.Node().Add<Common::Windows::WindowAnimatorScaler>();
    scaler._root = box.Node();
    scaler._canvasGroup = box;
    scaler._showTime = 1;
    scaler._showScale = {{0, 0.5f}, {1, 1}};
    // Makes the frame in which Show is called 0.25 s long, the length that the next frame is
    // expected to display.
    Run(0.25, 0.25);

    // Frames of 0.25 s, then 0.3 s: the second frame shows the first one's quarter, not its own 0.3.
    scaler.Show();
    EXPECT_FLOAT_EQ(box.Node().LocalScale().x, scaler._showScale(0));
    Run(0.3, 0.3);
    EXPECT_FLOAT_EQ(box.Node().LocalScale().x, scaler._showScale(0.25f));
    // The opacity follows the same curve as the scale, so it too starts at 0.5 and not at 0.
    EXPECT_FLOAT_EQ(box.GroupAlpha(), scaler._showScale(0.25f));
    EXPECT_FALSE(box.IsGroupInteractable());
    // The counted time goes 0.25, 0.55, 0.85, 1.15, so the full scale is reached only after the
    // sum has passed the show time of 1.
    Run(1, 0.3);
    EXPECT_EQ(box.Node().LocalScale().x, 1);
    EXPECT_TRUE(box.IsGroupInteractable());
}

TEST_F(Windows, ASlideComparesFrameTimesSoALongFrameBeforeItIsNotShown) {
    auto& group = SceneObject::Create("Canvas").Add<ui::Canvas>().Child<ui::Box>().Fill();
    auto& slide = group.Node().Add<WindowAnimatorMotion>();
    slide._canvasGroup = group;
    slide._root = group.Child<ui::Box>().Pin(ui::anchor::kCenter);
    slide._start = group.Child<ui::Box>().Pin(ui::anchor::kCenter, {0, -400});
    slide._goal = group.Child<ui::Box>().Pin(ui::anchor::kCenter);
    slide._showDuration = 0.5f;
    slide._show = Curve::Linear();
    Run(0.25, 0.25);
    // Read after a frame has run, so that the layout has placed the boxes.
    const Vec3 from = slide._start->Node().Position(), to = slide._goal->Node().Position();
    // With a linear curve the position and the opacity are both the plain share of the time
    // passed.
    const auto expectShare = [&](float share) {
        EXPECT_NEAR(slide._root->Node().Position().y, Lerp(from, to, share).y, 1e-3) << share;
        EXPECT_FLOAT_EQ(group.GroupAlpha(), share);
    };

    // Frames of 0.25 s, then 0.125 s twice, then 0.25 s, which lands on the end.
    slide.Show();
    expectShare(0);
    Run(0.125, 0.125);
    // 0.125 of 0.5 s is a quarter. Had the long frame of 0.25 s before it been summed, the share
    // would already be a half.
    expectShare(0.25f);
    EXPECT_FALSE(group.IsGroupInteractable());
    Run(0.125, 0.125);
    expectShare(0.5f);
    Run(0.25, 0.25);
    expectShare(1);
    EXPECT_TRUE(group.IsGroupInteractable());
}
