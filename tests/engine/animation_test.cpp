/*
 * Plays clips on a scene object and reads the result from its x position, its events and the state
 * of an animator. Most clips slide x from one value to another over one second, so a position
 * tells how far a clip has come. The engine clock moves only through Run and Step, and the
 * expected values follow from the time given to them.
 */
#include "engine/animation/animator.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class Animation : public EngineTest {
public:
    AnimationClip Slide(float from, float to) {
        return AnimationClip(1).Move(*object, {from, 0, 0}, {to, 0, 0}, Curve::Linear());
    }
    float X() const { return object->LocalPosition().x; }

    Ref<SceneObject> object = SceneObject::Create();
};

TEST_F(Animation, AClipPlaysHoldsAndEndsOnItsLastPose) {
    auto& player = object->Add<AnimationPlayer>();
    player.Play(Slide(10, 20));
    EXPECT_EQ(X(), 10);
    // Speed 0 freezes the clip at its middle: a whole second later x is still 15, halfway from 10
    // to 20.
    player.Seek(0.5f);
    player.SetSpeed(0);
    Run(1);
    EXPECT_FLOAT_EQ(X(), 15);
    // At speed 2 the remaining half of the clip takes 0.25 s, so 0.3 s passes its end.
    player.SetSpeed(2);
    Run(0.3);
    EXPECT_EQ(X(), 20);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(Animation, EventsFireOnceALoopAndMayDestroyThePlayer) {
    int starts = 0, middles = 0, entries = 0;
    auto& player = object->Add<AnimationPlayer>();
    // The first 1.2 s pass a start at 0 and at 1 and one middle. The second play adds starts at 0
    // and 1 and middles at 0.5 and 1.5, where the third middle destroys the object before a fifth
    // start.
    const AnimationClip loop = Slide(0, 1).Loop().OnEnter([&] { ++entries; }).At(0, [&] { ++starts; }).At(0.5f, [&] {
        if (++middles == 3) object->DestroyImmediate();
    });
    player.Play(loop);
    EXPECT_EQ(entries, 1);
    Run(1.2);
    player.Play(loop);
    Run(5);
    EXPECT_EQ(entries, 2) << "once each time it is started, not each time round";
    EXPECT_EQ(starts, 4);
    EXPECT_EQ(middles, 3);
}

TEST_F(Animation, HoldingAPoseIsNoStartAndFiresNothing) {
    int entries = 0, events = 0;
    auto& player = object->Add<AnimationPlayer>();
    const AnimationClip clip = Slide(10, 20).OnEnter([&] { ++entries; }).At(0.5f, [&] { ++events; });
    player.Play(clip);
    Run(0.2);
    // The jump from 0.2 to the end passes the event at 0.5 without firing it, and leaves the speed
    // at 0.
    player.Hold(clip, 1);
    EXPECT_EQ(X(), 20);
    Run(1);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(player.Speed(), 0);
    EXPECT_EQ(entries, 1) << "the play, and not the jump to the end";
    EXPECT_EQ(events, 0);
}

TEST_F(Animation, BlendingEasesOverFromThePresentPose) {
    object->SetLocalPosition({100, 0, 0});
    object->Add<AnimationPlayer>().Blend(Slide(0, 0), 0.1f, 0.5f);
    EXPECT_EQ(X(), 100);
    // Fifteen steps bring x about halfway from 100 to 0, and the 0.3 s after them complete the
    // blend.
    Step(15);
    EXPECT_NEAR(X(), 50, 1);
    Run(0.3);
    EXPECT_EQ(X(), 0);
}

TEST_F(Animation, AStateMachineFollowsTriggersParametersAndEnds) {
    auto& animator = object->Add<Animator>();
    animator.State("idle").State("hit", Slide(0, 1)).State("open").Then("hit", "idle");
    // The state to enter is named before the one to leave. The flag set during "hit" therefore
    // waits until that clip ends after 1 s and falls back to "idle".
    animator.OnBool("open", true, "open", "idle").OnBool("open", false, "idle", "open");

    animator.SetTrigger("hit");
    animator.SetBool("open", true);
    Run(0.5);
    EXPECT_EQ(animator.CurrentState(), "hit");
    Run(0.6);
    EXPECT_EQ(animator.CurrentState(), "open");
    animator.SetBool("open", false);
    Step();
    EXPECT_EQ(animator.CurrentState(), "idle");
}

} // namespace
