/*
 * Runs coroutines in steps from one global list. Start adds a run and takes its first step;
 * StepRoutines later resumes the runs whose wait is over in the given phase and frees the ended
 * ones. Within a run, `innermost` is the coroutine to resume: awaiting a nested routine moves it
 * inward, and the end of that routine moves it back to the caller.
 */
#include "engine/core/routine.h"

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine {
namespace detail {

struct RoutineRun {
    RoutineRun(Routine routine, const Object& runHost)
        : root(std::move(routine)), innermost(root._handle), host(runHost) {
        innermost.promise()._run = this;
    }

    bool IsRunning() const { return innermost && !stopped && host; }

    /// Resumes until something waits, entering and leaving nested routines on the way.
    void Step() {
        // Holds the host's memory for the whole step, as the routine may drop its last other
        // owner.
        const auto pin = host.Pin();
        for (waiting = false; !waiting && IsRunning();) {
            const Routine::Handle current = innermost;
            current.resume();
            if (!current.done()) continue;
            // A finished nested frame is still alive here, owned by its caller's frame. Its error
            // reaches the caller through await_resume; a root has no caller, so its error is
            // logged.
            innermost = current.promise()._caller;
            if (!innermost && current.promise()._error) Console::Unhandled(current.promise()._error);
        }
    }

    Routine root;
    Routine::Handle innermost;
    Ref<const Object> host;
    PendingWait wait;
    bool waiting = false;
    bool stopped = false;
};

namespace {
struct Runs : std::vector<std::shared_ptr<RoutineRun>> {};
} // namespace

void StepRoutines(Wait::Phase phase) {
    auto& runs = Global<Runs>();
    // A step may start routines, which appends to this vector, hence the index and the count taken
    // beforehand. The new ones had their first step in Start and are left for a later pass.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        try {
            if (run.IsRunning() && run.wait.IsOver(phase)) run.Step();
        } catch (...) {
            // A routine's body keeps its exceptions in its promise. What arrives here comes from
            // around it, such as from IsOver, and ends this run alone.
            run.stopped = true;
            Console::Unhandled(std::current_exception());
        }
    }

    // Freed only once the list is whole again: a routine's locals may start another as they go.
    std::vector<std::shared_ptr<RoutineRun>> ended;
    for (auto& run : runs) {
        if (!run->IsRunning()) ended.push_back(std::move(run));
    }
    std::erase(runs, nullptr);
}

} // namespace detail

void Routine::promise_type::WaitFor(const Wait& wait) {
    _run->wait = detail::PendingWait(wait);
    _run->waiting = true;
}

// Leaves `waiting` false, so Step's loop enters the nested routine at once, within the same step.
void Routine::await_suspend(Handle caller) const {
    promise_type& nested = _handle.promise();
    nested._caller = caller;
    nested._run = caller.promise()._run;
    nested._run->innermost = _handle;
}

void Routine::await_resume() const {
    if (_handle.promise()._error) std::rethrow_exception(_handle.promise()._error);
}

RoutineHandle RoutineHandle::Start(Routine routine, const Object& host) {
    const auto run = std::make_shared<detail::RoutineRun>(std::move(routine), host);
    // Listed before its first step, so routines started by that step come after it.
    Global<detail::Runs>().push_back(run);
    run->Step();

    RoutineHandle handle;
    handle._run = run;
    return handle;
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && run->IsRunning();
}

// Only sets a flag, because the caller may be the routine itself; StepRoutines frees the frame.
void RoutineHandle::Stop() const {
    if (const auto run = _run.lock()) run->stopped = true;
}

namespace {
// Sums of frame lengths miss an end that they meet by rounding, so an end within this much counts as reached.
constexpr double kRoundingSlack = 1e-6;
} // namespace

// For 1 second in frames of 0.25, `step` gets 0, 0.25, 0.5, 0.75, and 1 on the fifth frame. A
// duration of zero skips the loop, and with it the division, and gets 1 at once.
Routine TweenByFrameDeltas(float seconds, std::function<void(float)> step) {
    for (double elapsed = 0; elapsed + kRoundingSlack < seconds; co_await NextFrame()) {
        step(static_cast<float>(elapsed / seconds));
        elapsed += Time::Delta();
    }
    step(1);
}

Routine TweenByFrameTime(float seconds, std::function<void(float)> step) {
    const double start = Time::PreciseNow();
    for (double elapsed = 0; elapsed + kRoundingSlack < seconds; elapsed = Time::PreciseNow() - start) {
        step(static_cast<float>(elapsed / seconds));
        co_await NextFrame();
    }
    step(1);
}

} // namespace engine
