#pragma once

#include "foundation/prelude.h"

/// One beat of a scripted scene. Cancellation ends it early and is not an error.
class Step : public Component {
public:
    virtual Task<> Execute(CancellationToken token) = 0;
};

/// Runs its steps one after another.
class StepMachine : public Component {
public:
    std::vector<Ref<Step>> _steps;

    Task<> Enter(CancellationToken token);
};

/// Starts its steps together and ends with the last of them.
class ParallelStep final : public Step {
public:
    std::vector<Ref<Step>> _steps;

    Task<> Execute(CancellationToken token) override;
};
