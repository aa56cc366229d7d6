/*
 * Runs scripted steps against the test clock: in turn, side by side, and as a character's walk.
 * Each operation returns a task, and the tests check it just before and just after its expected
 * end, leaving room for the length of a frame.
 */
#include "engine/animation/animator.h"
#include "game_ui/steps/character.h"
#include "game_ui/steps/scene_steps.h"
#include "support/engine_test.h"

namespace {

class ScriptedSteps : public EngineTest {
protected:
    // The qualified name is needed because the Step() called in these tests hides the type of the
    // same name. Zero seconds stands for a step without a clip.
    static Ref<::Step> Clip(float seconds) {
        auto& step = SceneObject::Create("Clip").Add<AnimationStep>();
        step._animation._clip = engine::AnimationClip(seconds);
        return step;
    }
};

TEST_F(ScriptedSteps, AMachineRunsItsStepsInTurnAndNoneOnceCancelled) {
    auto& machine = SceneObject::Create("Script").Add<StepMachine>();
    machine._steps = {Clip(1), Clip(0)};
    const Task<> run = machine.Enter({});
    Run(0.9);
    EXPECT_FALSE(run.IsDone());
    Run(0.2);
    EXPECT_TRUE(run.IsDone()) << "a step without a clip ends at once";

    CancellationSource cancelled;
    // The token is cancelled before Enter, so the task must be done at once, with no frame run and
    // the one-second clip not waited for.
    cancelled.Cancel();
    machine._steps = {Clip(1)};
    EXPECT_TRUE(machine.Enter(cancelled.Token()).IsDone());
}

TEST_F(ScriptedSteps, StepsTogetherEndWithTheLongestAndTheCameraArrives) {
    auto& camera = SceneObject::Create("Camera");
    auto& target = SceneObject::Create("Target");
    target.SetPosition({0, 0, 10});
    auto& move = SceneObject::Create("Move").Add<CameraMoveStep>();
    move._camera = camera;
    move._target = target;
    move._duration = 3;
    auto& together = SceneObject::Create("Together").Add<ParallelStep>();
    together._steps = {Clip(1), move};

    const Task<> run = together.Execute({});
    // Half of the three seconds brings the camera halfway, to z = 5. The clip has ended by then,
    // but the joint task goes on until the move does.
    Run(1.5);
    EXPECT_NEAR(camera.Position().z, 5, 0.1);
    Run(1.4);
    EXPECT_FALSE(run.IsDone());
    Run(0.2);
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(camera.Position(), target.Position());
}

TEST_F(ScriptedSteps, ACharacterWalksAtItsSpeedAndTellsItsAnimatorWhichWay) {
    auto& spectator = SceneObject::Create("Spectator");
    spectator.SetPosition({0, 0, -10});
    auto& host = SceneObject::Create("Host").Add<Character>();
    host._toFace = spectator;
    host._speed = 2;
    host._animator = host.Node().Add<engine::Animator>();
    host._walkBlend = "walk";
    const auto blend = [&] { return host._animator->GetInt("walk"); };
    Step();
    EXPECT_EQ(blend(), 0);

    // Read after the first frame, because the character turns to its spectator and "right" is its
    // own side, not the world's. The vector is one unit long, so at speed 2 the walk takes half a
    // second.
    const Vec3 right = host.Node().Right();
    const Task<> walk = host.Move(right, {});
    Step();
    EXPECT_EQ(blend(), 1);
    Run(0.45);
    EXPECT_FALSE(walk.IsDone());
    Run(0.1);
    EXPECT_TRUE(walk.IsDone());
    EXPECT_EQ(host.Node().Position(), right);
    Step();
    EXPECT_EQ(blend(), 0);

    // The task is dropped on purpose; the walk goes on without it. Heading to its own left gives
    // -1, where right gave 1 and standing still 0.
    static_cast<void>(host.Move(host.Node().Position() - host.Node().Right(), {}));
    Step();
    EXPECT_EQ(blend(), -1);
}

} // namespace
