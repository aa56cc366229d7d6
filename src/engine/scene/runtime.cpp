/*
 * Runs frames in a fixed order: clock, polling, scene loads, input, updates, animation, late
 * updates, destructions and commit. Hooks added with EachFrame live in a Global, one signal per
 * phase. The destructor empties the stage and commits before it frees those Globals.
 */
#include "engine/scene/runtime.h"

#include <array>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

struct FrameHooks : std::array<Signal<>, 4> {};

Signal<>& HooksOf(Runtime::Phase phase) {
    // The phase's number is the index, so the array needs as many signals as Phase has values.
    return Global<FrameHooks>()[static_cast<size_t>(phase)];
}

void Resume(Wait::Phase phase) {
    detail::StepRoutines(phase);
    detail::ResumeWaiters(phase);
}

} // namespace

Runtime::Runtime(uint64_t seed) {
    Random::Shared() = Random(seed);
}

Runtime::~Runtime() {
    Stage& stage = Stage::Current();
    // Destroy hooks may leave new objects behind.
    for (int pass = 0; pass < 8 && !stage.Roots().empty(); ++pass) stage.Clear(true);
    stage.EndFrame();
    detail::StepRoutines(Wait::Phase::EndOfFrame);
    // Comes after the last destroy hooks, so their changes can be committed, and before
    // ReleaseGlobals frees these signals.
    HooksOf(Phase::Commit)();

    // Either may start a little of the other as it goes.
    for (int pass = 0; pass < 2; ++pass) {
        detail::TaskFrame::AbandonAll();
        detail::ReleaseGlobals();
    }
}

void Runtime::Step(double realSeconds) {
    Stage& stage = Stage::Current();
    Time::Advance(realSeconds);
    HooksOf(Phase::Poll)();
    Scenes::CarryOutLoads();
    HooksOf(Phase::Input)();
    stage.Update();
    Resume(Wait::Phase::AfterUpdate);
    HooksOf(Phase::Animation)();
    stage.LateUpdate();
    Resume(Wait::Phase::EndOfFrame);
    stage.EndFrame();
    HooksOf(Phase::Commit)();
}

void Runtime::EachFrame(Phase phase, Object* owner, std::function<void()> action) {
    HooksOf(phase).Add(owner, [action = std::move(action)] { Guarded(action); });
}

} // namespace engine
