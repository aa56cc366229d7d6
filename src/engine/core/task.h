#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/object.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

/// What a task and its producer share.
class TaskState {
public:
    /// Logs a failure that nobody looked at.
    ~TaskState();

    bool IsDone() const { return _done; }
    bool HasFailed() const { return _error != nullptr; }
    void SetError(std::exception_ptr error) { _error = std::move(error); }
    void Finish();
    void WhenDone(std::function<void()> continuation);
    /// Throws unless the task has succeeded.
    void Check();

private:
    bool _done = false;
    bool _observed = false;
    std::exception_ptr _error;
    std::vector<std::function<void()>> _continuations;
};

template <class T>
struct TaskValue : TaskState {
    std::optional<T> value;
};
template <>
struct TaskValue<void> : TaskState {};

/// The part of a task's coroutine that does not depend on its result.
class TaskFrame : public Object {
public:
    explicit TaskFrame(const Object* owner);
    ~TaskFrame() override;

    std::suspend_never initial_suspend() const noexcept { return {}; }
    auto final_suspend() const noexcept { return Finisher{}; }
    void unhandled_exception() { _state->SetError(std::current_exception()); }

    /// A call that resumes this coroutine, unless it has been abandoned by then.
    std::function<void()> Continuation();

    /// Frees every task that is still waiting, when the run ends.
    static void AbandonAll();

protected:
    std::coroutine_handle<> _handle;
    std::shared_ptr<TaskState> _state;

private:
    struct Finisher : std::suspend_always {
        template <class Frame>
        void await_suspend(std::coroutine_handle<Frame> handle) const noexcept {
            handle.promise().Finish();
        }
    };

    void Resume();
    void Finish();

    Ref<const Object> _owner;
    std::shared_ptr<const Object> _pinnedOwner;
    TaskFrame* _older = nullptr;
    TaskFrame* _newer = nullptr;
};

template <class T>
struct TaskReturn : TaskFrame {
    using TaskFrame::TaskFrame;
    void return_value(T value) { static_cast<TaskValue<T>&>(*_state).value.emplace(std::move(value)); }
};
template <>
struct TaskReturn<void> : TaskFrame {
    using TaskFrame::TaskFrame;
    void return_void() {}
};

} // namespace detail

/// Asynchronous work on the main thread. It starts at once, runs to its end whether or not the Task is kept, and
/// hands its result or exception to any number of waiters; an exception that reaches nobody is logged.
///
/// A member coroutine of an Object keeps that object allocated, though not alive: after a wait, ask `Exists()` before
/// touching the screen. Take parameters by value, and never make a capturing lambda a coroutine.
template <class T>
class [[nodiscard]] Task {
public:
    class promise_type : public detail::TaskReturn<T> {
    public:
        promise_type() : detail::TaskReturn<T>(nullptr) {}

        template <class Self, class... Parameters>
            requires std::derived_from<Self, Object>
        explicit promise_type(Self& self, Parameters&...) : detail::TaskReturn<T>(&self) {}

        Task get_return_object() {
            auto state = std::make_shared<detail::TaskValue<T>>();
            this->_handle = std::coroutine_handle<promise_type>::from_promise(*this);
            this->_state = state;
            return Task(std::move(state));
        }
    };

    bool IsDone() const { return _state->IsDone(); }
    bool HasFailed() const { return _state->HasFailed(); }

    /// The result of a finished task; throws what it failed with.
    T Result() const {
        _state->Check();
        if constexpr (!std::is_void_v<T>) return *_state->value;
    }

    /// Says that nobody will wait for this task.
    void Detach() const {}

    /// Runs the continuation when the task has ended in any way; at once if it has.
    void WhenDone(std::function<void()> continuation) const { _state->WhenDone(std::move(continuation)); }

    bool await_ready() const { return IsDone(); }
    template <class Waiter>
    void await_suspend(std::coroutine_handle<Waiter> waiter) const {
        if constexpr (std::derived_from<Waiter, detail::TaskFrame>) {
            WhenDone(waiter.promise().Continuation());
        } else {
            waiter.promise().WaitUntil([state = _state] { return state->IsDone(); });
        }
    }
    T await_resume() const { return Result(); }

private:
    template <class U>
    friend class Promise;

    explicit Task(std::shared_ptr<detail::TaskValue<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::TaskValue<T>> _state;
};

/// The producing end of a task that a callback completes. Copies share the task; only the first outcome counts.
/// Waiters resume inside the call that completes it.
template <class T = void>
class Promise {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->IsDone(); }

    template <class... Value>
    void Set(Value&&... value) const {
        if (IsDone()) return;
        if constexpr (!std::is_void_v<T>) _state->value.emplace(std::forward<Value>(value)...);
        Finish();
    }

    void Fail(std::exception_ptr error) const {
        if (IsDone()) return;
        _state->SetError(std::move(error));
        Finish();
    }

private:
    /// Through a copy, since a waiter may drop this promise.
    void Finish() const { std::shared_ptr(_state)->Finish(); }

    std::shared_ptr<detail::TaskValue<T>> _state = std::make_shared<detail::TaskValue<T>>();
};

/// Ends when every task has; fails with the first failure in the list.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Ends when one of the tasks has, in any way, and gives its position.
template <class... Results>
Task<size_t> WhenAny(Task<Results>... tasks) {
    const Promise<size_t> first;
    size_t index = 0;
    (tasks.WhenDone([first, position = index++] { first.Set(position); }), ...);
    return first.GetTask();
}

} // namespace engine
