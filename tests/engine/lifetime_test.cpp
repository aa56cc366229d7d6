/*
 * Pins down when components, tasks, routines, tweens and signals begin, run and end, above all
 * when their owner is destroyed meanwhile. A probe component writes its hooks and resumptions into
 * a trace that belongs to the fixture, and the tests compare that trace with an exact order. Run
 * and Step move the engine on; what a test expects before them has to happen at once, and what it
 * expects after them may be deferred to a frame. Further tests cover the world placement of
 * reparented objects, the order of updates, and removal of several objects in one step.
 */
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using Trace = std::vector<std::string>;

namespace {

// Records its hooks in the order in which they are called. It holds the trace by reference, so the
// trace must outlive it.
struct Probe : Component {
    explicit Probe(Trace& trace) : trace(trace) {}

    void OnCreate() override { trace.push_back("create " + setting); }
    void OnEnable() override { trace.push_back("enable"); }
    void OnStart() override { trace.push_back("start"); }
    void OnDisable() override { trace.push_back("disable"); }
    // Tells whether the reference to the peer still holds while the hook runs.
    void OnDestroy() override { trace.push_back(peer ? "destroy beside peer" : "destroy"); }

    // Awaits any task and then asks whether the probe still exists, as it may have been destroyed
    // during the wait.
    Task<> After(Task<> wait) {
        co_await wait;
        trace.push_back(Exists() ? "resumed alive" : "resumed destroyed");
    }

    Routine Inner() {
        trace.push_back("inner");
        co_await Seconds(1);
        trace.push_back("inner done");
    }

    Routine Outer() {
        co_await Inner();
        trace.push_back("outer done");
    }

    Trace& trace;
    std::string setting;
    Ref<Probe> peer;
};

struct Lifetime : EngineTest {
    // The trace is a member here and dies before the base destructor runs. Stopping the engine
    // first lets remaining probes write their last hooks into a live trace.
    ~Lifetime() override { StopEngine(); }

    // The step lets OnStart run, and the clearing drops the first three hooks, so a test sees only
    // what it causes itself.
    Ref<Probe> StartedProbe() {
        const Ref<Probe> probe = SceneObject::Create().Add<Probe>(trace);
        Step();
        trace.clear();
        return probe;
    }

    Trace trace;
};

} // namespace

TEST_F(Lifetime, HooksSeeTheFinishedTemplateAndTheWholeDyingBatch) {
    // The setting is filled in after Add, yet OnCreate already reads "filled": the hooks wait
    // until the template is complete.
    const Template<Component> recipe([&](Component& root) {
        auto& probe = root.Node().AddChild().Add<Probe>(trace);
        probe.setting = "filled";
        probe.peer = probe;
    });
    const Ref<Component> root = recipe.Instantiate();
    EXPECT_THAT(trace, ElementsAre("create filled", "enable"));

    // Destroy only marks the object. The reference holds until the step, in which the probe still
    // starts before it is disabled and destroyed; after that, using the reference throws.
    root->Node().Destroy();
    EXPECT_TRUE(root);
    Step();
    EXPECT_THAT(trace, ElementsAre("create filled", "enable", "start", "disable", "destroy beside peer"));
    EXPECT_THROW(root->Node(), NullReferenceError);
}

TEST_F(Lifetime, ATaskResumesAfterItsOwnerWasDestroyed) {
    const Ref<Probe> probe = StartedProbe();
    // The wait of 500 ms ends well after the destruction, and the task still runs on to its last
    // line.
    probe->After(Delay(500)).Detach();
    probe->Node().Destroy();
    Run(1);
    EXPECT_THAT(trace, ElementsAre("disable", "destroy", "resumed destroyed"));
}

TEST_F(Lifetime, ASceneLoadMayBeAwaitedByAnObjectThatItDestroys) {
    engine::Scenes::Register(1, "Next", [&] { SceneObject::Create().Add<Probe>(trace); });
    const Ref<SceneObject> kept = SceneObject::Create();
    kept->KeepAcrossScenes();
    // The awaiting probe is part of the scene being replaced. Its task resumes after the new
    // scene's objects are created and enabled, but before they start, all within one step.
    StartedProbe()->After(engine::Scenes::Load(1)).Detach();
    Step();
    EXPECT_THAT(trace, ElementsAre("disable", "destroy", "create ", "enable", "resumed destroyed", "start"));
    EXPECT_TRUE(kept);
}

TEST_F(Lifetime, ATaskBegunInAConstructorEndsWithItsOwner) {
    struct Service : Object {
        explicit Service(int& ticks) : ticks(ticks) { Loop().Detach(); }
        Task<> Loop() {
            for (;; ++ticks) co_await NextFrame();
        }
        int& ticks;
    };
    int ticks = 0;
    // The service is freed before a frame has passed. If its loop lived on, each later frame would
    // add a tick through a freed object.
    std::make_shared<Service>(ticks).reset();
    Step(3);
    EXPECT_EQ(ticks, 0);
}

TEST_F(Lifetime, AListenerFreedDuringANotificationIsSkipped) {
    Signal<> signal;
    auto first = std::make_shared<Object>(), second = std::make_shared<Object>();
    // The first listener frees both owners, its own included, while the signal is still going
    // through its list.
    signal.Add(first.get(), [&] { first = second = nullptr; });
    signal.Add(second.get(), [] { ADD_FAILURE() << "called after it was freed"; });
    signal();
}

TEST_F(Lifetime, RoutinesNestAndDieWithTheirHost) {
    const Ref<Probe> probe = StartedProbe();
    probe->StartRoutine(probe->Outer());
    // A routine runs up to its first wait inside StartRoutine, so "inner" is there before any
    // frame.
    EXPECT_THAT(trace, ElementsAre("inner"));
    Run(1);
    EXPECT_THAT(trace, ElementsAre("inner", "inner done", "outer done"));

    trace.clear();
    const RoutineHandle second = probe->StartRoutine(probe->Outer());
    // Going inactive ends the routines for good: becoming active again does not resume them, and
    // "inner done" never comes.
    probe->SetActive(false);
    probe->SetActive(true);
    Run(2);
    EXPECT_FALSE(second.IsRunning());
    EXPECT_THAT(trace, ElementsAre("inner", "disable", "enable"));
}

TEST_F(Lifetime, TweensPartOnFramesOfUnequalLength) {
    struct Case {
        const char* name;
        double startFrame;
        std::vector<double> frames;
        // The values passed to each callback, in order. Empty lists stand for a check of the
        // number of calls instead.
        std::vector<float> byDeltas, byTime;
    };
    // Half a second. A long frame before the start counts only for the form that sums deltas.
    const Case cases[] = {
        {"a long frame, then short ones, until each lands on the end",
         0.25,
         {0.125, 0.125, 0.125, 0.125, 0.125},
         {0, 0.5f, 0.75f, 1},
         {0, 0.25f, 0.5f, 0.75f, 1}},
        {"a short frame, then frames that cross the end",
         0.125,
         {0.3125, 0.3125, 0.3125},
         {0, 0.25f, 0.875f, 1},
         {0, 0.625f, 1}},
        {"sixty a second", 1.0 / 60, std::vector<double>(31, 1.0 / 60), {}, {}},
    };
    for (const Case& c : cases) {
        const Ref<Probe> probe = StartedProbe();
        std::vector<float> byDeltas, byTime;
        // Runs a single frame of that length, so it is the current frame when the routines start.
        Run(c.startFrame, c.startFrame);
        probe->StartRoutine(TweenByFrameDeltas(0.5f, [&](float t) { byDeltas.push_back(t); }));
        probe->StartRoutine(TweenByFrameTime(0.5f, [&](float t) { byTime.push_back(t); }));
        for (const double frame : c.frames) Run(frame, frame);

        // One call comes at the start and thirty with the frames, which makes 31. The list holds
        // 31 frames, so a call too many would show.
        if (c.byDeltas.empty()) {
            // Thirty frames of a 60th end both on the thirtieth, whichever way their sum rounds.
            EXPECT_EQ(byDeltas.size(), 31u) << c.name;
            EXPECT_EQ(byTime.size(), 31u) << c.name;
            EXPECT_EQ(byTime.back(), 1) << c.name;
        } else {
            EXPECT_THAT(byDeltas, testing::Pointwise(testing::FloatEq(), c.byDeltas)) << c.name;
            EXPECT_THAT(byTime, testing::Pointwise(testing::FloatEq(), c.byTime)) << c.name;
        }
        probe->Node().DestroyImmediate();
    }

    // With no time to run, both end on their first step.
    std::vector<float> steps;
    // A duration of zero leaves out the 0 at the start: each form calls once with 1, inside
    // StartRoutine.
    const Ref<Probe> probe = StartedProbe();
    probe->StartRoutine(TweenByFrameDeltas(0, [&](float t) { steps.push_back(t); }));
    probe->StartRoutine(TweenByFrameTime(0, [&](float t) { steps.push_back(t); }));
    EXPECT_THAT(steps, ElementsAre(1, 1));
}

TEST_F(Lifetime, AFailureIsLoggedOnceAndTheFrameGoesOn) {
    struct Faulty : Component {
        void OnStart() override { throw std::runtime_error("hook"); }
        Task<> Work(CancellationToken token) {
            co_await NextFrame(token);
            throw std::runtime_error("task");
        }
        Routine Script() {
            co_await NextFrame();
            throw std::runtime_error("routine");
        }
    };
    auto& faulty = SceneObject::Create().Add<Faulty>();
    CancellationSource cancelled;
    faulty.Work({}).Detach();
    faulty.Work(cancelled.Token()).Detach();
    // The cancelled task ends at its wait and logs nothing, so "task" is found once although two
    // were begun.
    cancelled.Cancel();
    faulty.StartRoutine(faulty.Script());
    // Added after the faulty component, so its "start" shows that a throwing hook does not keep
    // later ones from running.
    SceneObject::Create().Add<Probe>(trace);
    Step(2);

    for (const char* source : {"hook", "task", "routine"}) EXPECT_EQ(log.TakeErrors(source), 1) << source;
    EXPECT_EQ(trace.back(), "start");
}

TEST_F(Lifetime, TasksRaceAndJoin) {
    // The result is the index of the task that ended first, here the one of 100 ms.
    EXPECT_EQ(Await(engine::WhenAny(Delay(900), Delay(100))), 1u);
    const float before = Time::UnscaledNow();
    // Joined tasks run side by side: the wait is the longer 500 ms, not the sum of 600.
    Await(engine::WhenAll({Delay(500), Delay(100)}));
    EXPECT_NEAR(Time::UnscaledNow() - before, 0.5, 0.02);
}

TEST_F(Lifetime, ReparentingKeepsTheWorldPlacement) {
    // The child's z of 1 is doubled by the scale and turned onto x by the yaw, so it stands at 10
    // + 2 = 12. Without a parent, its local values must become these world values.
    auto& parent =
        SceneObject::Create().SetLocalPosition({10, 0, 0}).SetLocalRotation(Euler(0, 90, 0)).SetLocalScale(2);
    auto& child = parent.AddChild().SetLocalPosition({0, 0, 1});
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-4f);
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(12, 0, 0)), 1e-4f);
    EXPECT_NEAR(engine::EulerAngles(child.LocalRotation()).y, 90, 1e-3);
    EXPECT_THROW(child.SetParent(&child), InvalidOperationError);
}

namespace {

// Writes its name on update and late update, so that the trace shows the order among components.
struct Ordered : Component {
    Ordered(Trace& trace, std::string name, int order) : trace(trace), name(std::move(name)), order(order) {}

    int UpdateOrder() const override { return order; }
    void OnUpdate() override { trace.push_back(name); }
    void OnLateUpdate() override { trace.push_back(name + " late"); }

    Trace& trace;
    std::string name;
    int order;
};

} // namespace

TEST_F(Lifetime, UpdatesRunByOrderThenByStart) {
    SceneObject& object = SceneObject::Create();
    object.Add<Ordered>(trace, "a0", 0);
    object.Add<Ordered>(trace, "b5", 5);
    Step();
    // These join after a0 and b5 have started. Equal orders then run by start, b5 before c5, and
    // the late updates begin only when the updates are through.
    for (const auto& [name, order] : {std::pair{"c5", 5}, {"d-1", -1}, {"e0", 0}, {"f5", 5}, {"g-1", -1}})
        object.Add<Ordered>(trace, name, order);
    trace.clear();
    Step();
    EXPECT_THAT(trace, ElementsAre("d-1", "g-1", "a0", "e0", "b5", "c5", "f5", "d-1 late", "g-1 late", "a0 late",
                                   "e0 late", "b5 late", "c5 late", "f5 late"));
}

TEST_F(Lifetime, ObjectsDestroyedTogetherLeaveTheOthersInOrder) {
    auto& parent = SceneObject::Create("parent");
    // These plain pointers are good only until the step destroys some of the children.
    std::vector<SceneObject*> children;
    for (int index = 0; index < 6; ++index) children.push_back(&parent.AddChild(ToText(index)));
    auto& grandchild = children[4]->AddChild("inner");
    auto& loose = SceneObject::Create("loose");
    const auto names = [](const auto& objects) {
        std::vector<std::string> result;
        for (const auto& object : objects) result.push_back(object->Name());
        return result;
    };

    // A descendant before its ancestor, siblings out of order, and a root beside them.
    for (SceneObject* doomed : {&grandchild, children[4], children[0], children[3], &loose}) doomed->Destroy();
    Step();
    EXPECT_THAT(names(parent.Children()), ElementsAre("1", "2", "5"));
    EXPECT_EQ(std::ranges::count(names(engine::Stage::Current().Roots()), "loose"), 0);
    EXPECT_EQ(std::ranges::count(names(engine::Stage::Current().Roots()), "parent"), 1);
}
