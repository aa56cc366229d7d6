/*
 * Checks the timing of window animations at two levels. The first tests drive a bare
 * WindowAnimation with hand-made clips; the last one spawns a whole dialog through WindowsManager
 * and watches when it blocks the screen and when its objects vanish.
 */
#include "windows/framework/animators/window_animation.h"

#include "foundation/di/container.h"
#include "support/screen_test.h"
#include "windows/framework/dressing.h"
#include "windows/framework/window_root.h"
#include "windows/framework/windows_manager.h"

namespace {

struct RisingSample : Window {};

// The name must equal the path given to WindowsPathes in the last test, as that is how the manager
// comes from the class to this template.
const engine::TemplateLibrary::Entry kRising("Tests/Rising", Template<RisingSample>([](RisingSample& window) {
                                                 dress::RisingDialog(window, "Rising");
                                             }));

struct WindowClips : ScreenTest {
    engine::AnimationClip Slide(float seconds) { return engine::AnimationClip(seconds).Move(*object, {}, {1, 0, 0}); }

    Ref<SceneObject> object = SceneObject::Create();
};

TEST_F(WindowClips, TheTimesAreTheClipsLengthsOrTheTwoDurations) {
    struct Case {
        bool overrideDuration, clips;
        float showTime, hideTime;
    };
    // With the flag set the times are the clips' lengths, or 0 where there are no clips. With it
    // clear they are the two durations, even if clips exist: 0.1 and 0.2 rather than 0.4 and 0.25.
    for (const auto& [overrideDuration, clips, showTime, hideTime] :
         {Case{true, true, 0.4f, 0.25f}, Case{true, false, 0, 0}, Case{false, true, 0.1f, 0.2f},
          Case{false, false, 0.1f, 0.2f}}) {
        auto& animation = object->Add<WindowAnimation>();
        if (clips) {
            // GetOrAdd lets both clips, and later rounds, share one player on the object.
            animation._show = {object->GetOrAdd<engine::AnimationPlayer>(), Slide(0.4f)};
            animation._hide = {object->GetOrAdd<engine::AnimationPlayer>(), Slide(0.25f)};
        }
        animation._overrideDuration = overrideDuration;
        animation._overrideShowDuration = 0.1f;
        animation._overrideHideDuration = 0.2f;
        EXPECT_EQ(animation.GetShowTime(), showTime) << overrideDuration << clips;
        EXPECT_EQ(animation.GetHideTime(), hideTime) << overrideDuration << clips;
        // The next round adds a new component, so the clips set in this one do not leak into it.
        animation.DestroyComponent();
    }
}

TEST_F(WindowClips, HidingStopsTheShowEvenOnAnotherPlayer) {
    auto& animation = object->Add<WindowAnimation>();
    const Ref<SceneObject> other = SceneObject::Create();
    animation._show = {object->Add<engine::AnimationPlayer>(), Slide(1)};
    // The hide clip moves nothing, so any later change of x could come only from a show that is
    // still running.
    animation._hide = {other->Add<engine::AnimationPlayer>(), engine::AnimationClip(1)};
    animation.Show();
    Run(0.3);
    animation.Hide();
    const float x = object->LocalPosition().x;
    Run(0.3);
    EXPECT_EQ(object->LocalPosition().x, x);
    EXPECT_TRUE(animation._hide._animation->IsPlaying());
}

TEST_F(WindowClips, ARisingDialogBlocksOnceRisenAndGoesOnceSunk) {
    SceneObjectDIContainer container;
    WindowsManager windows(WindowRoot::DefaultTemplate(), WindowsPathes({{typeid(RisingSample), "Tests/Rising"}}),
                           container);
    const auto window = windows.Spawn<RisingSample>();
    const auto& animation = *window->Node().Get<WindowAnimation>();
    const float show = animation.GetShowTime(), hide = animation.GetHideTime();
    // The runs below stop 0.05 s short of each end and then pass it by 0.05 s, which needs times
    // longer than that margin.
    ASSERT_GT(show, 0.2f);
    ASSERT_GT(hide, 0.1f);
    EXPECT_EQ(show, animation._show._clip.Length());
    EXPECT_EQ(ui::BoxOf(*window).GroupAlpha(), 0);

    Run(show - 0.05);
    EXPECT_FALSE(windows.ScreenBlocked());
    Run(0.1);
    EXPECT_TRUE(windows.ScreenBlocked());
    EXPECT_EQ(ui::BoxOf(*window).GroupAlpha(), 1);

    // Taken while the window lives: the reference turns false once the object is destroyed, and
    // that is how the end is seen.
    const Ref<SceneObject> root = window->Node().Root();
    window->Close();
    Run(hide - 0.05);
    EXPECT_TRUE(root);
    EXPECT_GT(ui::BoxOf(*window).GroupAlpha(), 0);
    Run(0.1);
    EXPECT_FALSE(root);
}

} // namespace
