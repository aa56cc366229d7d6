#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/wait.h"

namespace engine {

namespace detail {
struct RoutineRun;
}

/// A frame-stepped script. Unlike a task it does nothing until a component starts it, can be stopped at any wait,
/// and dies with its host. It may await a Wait, a Task or another Routine, which runs to its end first.
class [[nodiscard]] Routine {
public:
    class promise_type {
    public:
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { _error = std::current_exception(); }

        void WaitFor(const Wait& wait);
        void WaitUntil(std::function<bool()> condition) { WaitFor(Until(std::move(condition))); }

    private:
        friend class Routine;
        friend struct detail::RoutineRun;

        detail::RoutineRun* _run = nullptr;
        std::coroutine_handle<promise_type> _caller;
        std::exception_ptr _error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend struct detail::RoutineRun;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Refers to a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// Runs the first step at once. Game code goes through Component::StartRoutine.
    static RoutineHandle Start(Routine routine, const Object& host);

    bool IsRunning() const;
    /// No further step runs. A routine may stop itself; it then ends at its next wait.
    void Stop() const;

private:
    std::weak_ptr<detail::RoutineRun> _run;
};

/// Both call `step` once a frame with the progress over scaled time, from 0 on the frame they start, and call it with
/// exactly 1 on the first frame that reaches the end, where they finish. They part on frames of unequal length.
///
/// Sums the deltas of the frames already shown: each frame shows the time counted before it, then counts its own.
Routine TweenByFrameDeltas(float seconds, std::function<void(float)> step);
/// Compares each frame's time with the time of the frame it started on.
Routine TweenByFrameTime(float seconds, std::function<void(float)> step);

namespace detail {
void StepRoutines(Wait::Phase phase);
}

} // namespace engine
