/*
 * Checks the awaitable trigger, the slot that runs one routine at a time, and the time helpers.
 * Triggers are set, reset and cancelled directly in the test, while routines advance one frame per
 * Step. The slot tests follow both the task that Start returns and the routine's own step counter,
 * since the two can end at different moments.
 */
#include "foundation/timing/task_trigger.h"
#include "foundation/timing/time_utils.h"
#include "foundation/timing/unit_routine.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class Timing : public EngineTest {};

// Resets before each wait, because a trigger still set would answer the second round with the
// first value. Both references must outlive the coroutine.
Task<> CollectTwo(TaskTrigger<int>& trigger, std::vector<int>& values) {
    for (int round = 0; round < 2; ++round) values.push_back(co_await trigger.Reset().Wait());
}

// Counts before it waits: a limit of 3 gives three steps over two frames, and a routine stopped at
// once has already made one.
Routine Count(int& steps, int limit) {
    while (++steps < limit) co_await NextFrame();
}

TEST_F(Timing, ALatchAnswersAtOnceUntilReset) {
    TaskTrigger<int> trigger;
    trigger.Set(5);
    EXPECT_EQ(trigger.Wait().Result(), 5);
    EXPECT_EQ(trigger.Wait().Result(), 5);

    const auto waiting = trigger.Reset().Wait();
    EXPECT_TRUE(trigger.Waiting());
    trigger.Set(6);
    trigger.Reset();
    // The waiter keeps the 6 it was given although the trigger was reset before its result was
    // read.
    EXPECT_EQ(waiting.Result(), 6);
}

TEST_F(Timing, AWaiterMayWaitAgainFromInsideSet) {
    TaskTrigger<int> trigger;
    std::vector<int> values;
    CollectTwo(trigger, values).Detach();
    // Resumes the collector inside this call, where it resets the trigger and waits again, so the
    // next Set finds it ready.
    trigger.Set(1);
    trigger.Set(2);
    EXPECT_THAT(values, ElementsAre(1, 2));
}

TEST_F(Timing, ReleasedWaitersGetTheDefault) {
    TaskTrigger<int> trigger;
    CancellationSource stale, source;
    const auto first = trigger.Wait(stale.Token());
    const auto second = trigger.Wait(source.Token());
    // Cancels the first wait alone, and its result is int's default, 0.
    stale.Cancel();
    EXPECT_EQ(first.Result(), 0);
    EXPECT_FALSE(second.IsDone());
    source.Cancel();
    EXPECT_EQ(second.Result(), 0);

    TaskTrigger<> plain;
    // The token is already cancelled, so the wait ends at once and leaves no waiter behind.
    EXPECT_TRUE(plain.Wait(source.Token()).IsDone());
    EXPECT_FALSE(plain.Waiting() || plain.Setted());
}

TEST_F(Timing, ASlotRunsOneRoutineAndAlwaysCompletesItsTask) {
    auto& host = SceneObject::Create().Add<Component>();
    UnitRoutine slot;
    CancellationSource source;
    int first = 0, second = 0, third = 0;

    const Task<> replaced = slot.Start(Count(first, 100), host, {});
    // Starting a second routine stops the first, whose task completes although it made just one of
    // its 100 steps.
    const Task<> finished = slot.Start(Count(second, 3), host, source.Token());
    EXPECT_TRUE(replaced.IsDone() && slot.Running());
    Step(5);
    EXPECT_TRUE(finished.IsDone() && !slot.Running());

    const Task<> cancelled = slot.Start(Count(third, 100), host, source.Token());
    source.Cancel();
    Step(5);
    EXPECT_TRUE(cancelled.IsDone() && !slot.Running());
    EXPECT_THAT((std::array{first, second, third}), ElementsAre(1, 3, 1));

    const Task<> orphaned = slot.Start(Count(third, 100), host, {});
    host.Node().DestroyImmediate();
    Step();
    // Destroying the host ends no slot by itself: it still reports running until Stop, which
    // completes the task.
    EXPECT_TRUE(slot.Running());
    slot.Stop();
    EXPECT_TRUE(orphaned.IsDone());
}

TEST_F(Timing, ClockAndTimerTexts) {
    TimeUtils::SetDelta(3'600'000);
    EXPECT_EQ(TimeUtils::UnixNowMs() - TimeUtils::UnixNowMsNoDelta(), 3'600'000);
    // The shift is given in milliseconds, so 3,600,000 adds 3600 to a clock read in seconds.
    EXPECT_EQ(TimeUtils::UnixNow(), kStartUnixMs / 1000 + 3600);

    // 90,061 seconds are 25 hours, 1 minute and 1 second, and the hours do not roll over into
    // days. Parts of a second are cut off, as the 999 below shows.
    EXPECT_EQ(TimeUtils::GetDottedTimespan(90'061'000), "25:01:01");
    EXPECT_EQ(TimeUtils::GetDottedTimespan(999), "0:00:00");
    EXPECT_EQ(TimeUtils::GetReadableTimespan(0), "");
    EXPECT_EQ(TimeUtils::GetReadableTimespan(3'723'000, true), "1h2m3s");
    // 86,401 seconds are a day and a second. Hours and minutes are zero and left out, which is
    // also why a span of 0 gives empty text.
    EXPECT_EQ(TimeUtils::GetReadableTimespan(86'401'000), "1d 1s");
}

} // namespace
