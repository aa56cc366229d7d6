/*
 * Runs scene steps in sequence or all together, passing each the same token.
 */
#include "game_ui/steps/step_machine.h"

Task<> StepMachine::Enter(CancellationToken token) {
    for (const auto& step : _steps) {
        // An empty reference ends the sequence rather than being skipped.
        if (token.IsCancelled() || !step) co_return;
        co_await step->Execute(token);
    }
}

Task<> ParallelStep::Execute(CancellationToken token) {
    std::vector<Task<>> running;
    for (const auto& step : _steps) running.push_back(step->Execute(token));
    return engine::WhenAll(std::move(running));
}
