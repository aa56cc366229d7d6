#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"

namespace engine {

/// Something to `co_await` in a task or a routine. It always lasts until the next frame at least, but for EndOfFrame.
struct [[nodiscard]] Wait {
    enum class Clock : uint8_t { Scaled, Unscaled };
    enum class Phase : uint8_t { AfterUpdate, EndOfFrame };

    double seconds = 0;
    Clock clock = Clock::Scaled;
    Phase phase = Phase::AfterUpdate;
    std::function<bool()> condition;
    /// Cancelling ends the wait on the next frame by throwing OperationCanceled.
    CancellationToken token;

    bool await_ready() const { return token.IsCancelled(); }
    template <class Waiter>
    void await_suspend(std::coroutine_handle<Waiter> waiter) const {
        if constexpr (std::derived_from<Waiter, detail::TaskFrame>) {
            Then(waiter.promise().Continuation());
        } else {
            waiter.promise().WaitFor(*this);
        }
    }
    void await_resume() const { token.ThrowIfCancelled(); }

    /// Calls back when the wait is over.
    void Then(std::function<void()> continuation) const;
};

Wait NextFrame(CancellationToken token = {});
/// After every late update, before the frame's destructions.
Wait EndOfFrame();
/// Scaled game time.
Wait Seconds(float seconds, CancellationToken token = {});
Wait UnscaledSeconds(double seconds, CancellationToken token = {});
/// The condition is asked once a frame.
Wait Until(std::function<bool()> condition, CancellationToken token = {});

/// Unscaled time as a task, to keep or to race against another.
Task<> Delay(int64_t milliseconds, CancellationToken token = {});

namespace detail {

/// A wait that has begun.
class PendingWait {
public:
    explicit PendingWait(Wait wait = {});
    bool IsOver(Wait::Phase phase) const;

private:
    double Now() const;

    Wait _wait;
    int _frame;
    double _deadline;
};

void ResumeWaiters(Wait::Phase phase);

} // namespace detail
} // namespace engine
