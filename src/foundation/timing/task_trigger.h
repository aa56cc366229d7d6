#pragma once

#include <optional>
#include <utility>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"

/// A latch that one task at a time can wait on. Once set it answers every wait at once, until it is reset.
///
///     co_await _tapped.Reset().Wait(token);                         // elsewhere: _tapped.Set()
///
/// Cancellation, a newer wait and Reset release the waiter with the default value rather than an error.
template <class T = void>
class TaskTrigger {
public:
    TaskTrigger() = default;
    TaskTrigger(const TaskTrigger&) = delete;

    bool Waiting() const { return _tcs.has_value(); }
    bool Setted() const { return _setted; }
    const T& Result() const { return _result; }

    engine::Task<T> Wait(const engine::CancellationToken& token = {}) {
        const engine::Promise<T> waiter;
        if (_setted) {
            waiter.Set(_result);
            return waiter.GetTask();
        }
        // The older waiter goes on last, when the latch is in order again.
        const auto older = std::exchange(_tcs, waiter);
        _cancelation = token.Register([this] { Clear({}); });
        if (older) older->Set(T{});
        return waiter.GetTask();
    }

    void Set(T value) {
        _setted = true;
        _result = value;
        Clear(std::move(value));
    }

    TaskTrigger& Reset() {
        _setted = false;
        _result = T{};
        Clear({});
        return *this;
    }

private:
    /// Forgets the waiter before resuming it, so that it may wait again at once.
    void Clear(T result) {
        _cancelation.Dispose();
        if (const auto waiter = std::exchange(_tcs, std::nullopt)) waiter->Set(std::move(result));
    }

    std::optional<engine::Promise<T>> _tcs;
    engine::CancellationRegistration _cancelation;
    bool _setted = false;
    T _result{};
};

template <>
class TaskTrigger<void> {
public:
    bool Waiting() const { return _taskTrigger.Waiting(); }
    bool Setted() const { return _taskTrigger.Setted(); }

    engine::Task<> Wait(const engine::CancellationToken& token = {});
    void Set();
    TaskTrigger& Reset();

private:
    TaskTrigger<std::monostate> _taskTrigger;
};
