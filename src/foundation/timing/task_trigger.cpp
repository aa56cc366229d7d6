/*
 * Gives the valued latch a form without a result, by sending an empty value through it.
 */
#include "foundation/timing/task_trigger.h"

engine::Task<> TaskTrigger<void>::Wait(const engine::CancellationToken& token) {
    const engine::Promise<> released;
    // The callback owns a copy of the promise, since it may run after this call has returned.
    _taskTrigger.Wait(token).WhenDone([released] { released.Set(); });
    return released.GetTask();
}

void TaskTrigger<void>::Set() {
    _taskTrigger.Set({});
}

TaskTrigger<void>& TaskTrigger<void>::Reset() {
    _taskTrigger.Reset();
    return *this;
}
