/*
 * Builds waits and keeps those that have begun in one global list, which ResumeWaiters walks once
 * per call to run the continuations of those that are over. Time counts from Then, where the
 * PendingWait is made, and not from when the Wait was built.
 */
#include "engine/core/wait.h"

#include <list>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct Waiter {
    detail::PendingWait wait;
    std::function<void()> continuation;
};
// A list, so that the iterator in ResumeWaiters stays valid when a continuation adds another wait.
struct Waiters : std::list<Waiter> {};

} // namespace

void Wait::Then(std::function<void()> continuation) const {
    Global<Waiters>().push_back({detail::PendingWait(*this), std::move(continuation)});
}

Wait NextFrame(CancellationToken token) {
    return {.token = std::move(token)};
}

Wait EndOfFrame() {
    return {.phase = Wait::Phase::EndOfFrame};
}

Wait Seconds(float seconds, CancellationToken token) {
    return {.seconds = seconds, .token = std::move(token)};
}

Wait UnscaledSeconds(double seconds, CancellationToken token) {
    return {.seconds = seconds, .clock = Wait::Clock::Unscaled, .token = std::move(token)};
}

Wait Until(std::function<bool()> condition, CancellationToken token) {
    return {.condition = std::move(condition), .token = std::move(token)};
}

Task<> Delay(int64_t milliseconds, CancellationToken token) {
    co_await UnscaledSeconds(static_cast<double>(milliseconds) / 1000, std::move(token));
}

namespace detail {

// Now() reads _wait, so _wait must stay declared before _deadline.
PendingWait::PendingWait(Wait wait) : _wait(std::move(wait)), _frame(Time::Frame()), _deadline(Now() + _wait.seconds) {}

double PendingWait::Now() const {
    return _wait.clock == Wait::Clock::Scaled ? Time::PreciseNow() : Time::PreciseUnscaledNow();
}

bool PendingWait::IsOver(Wait::Phase phase) const {
    constexpr double kRoundingSlack = 1e-6;
    if (phase != _wait.phase) return false;
    if (phase == Wait::Phase::EndOfFrame) return true;
    if (Time::Frame() == _frame) return false;
    if (_wait.token.IsCancelled()) return true;
    // The condition comes last, so it is not asked before the deadline or after a cancellation.
    return Now() + kRoundingSlack >= _deadline && (!_wait.condition || _wait.condition());
}

void ResumeWaiters(Wait::Phase phase) {
    auto& waiters = Global<Waiters>();
    auto waiter = waiters.begin();
    // The count is fixed beforehand, so waits added by a continuation are left for a later call.
    // Otherwise a loop that awaits EndOfFrame again and again would never leave this pass.
    for (size_t left = waiters.size(); left > 0; --left) {
        bool over = true; // A condition that throws is not asked again.
        Guarded([&] {
            over = waiter->wait.IsOver(phase);
            if (over) waiter->continuation();
        });
        waiter = over ? waiters.erase(waiter) : std::next(waiter);
    }
}

} // namespace detail
} // namespace engine
