#include "foundation/timing/unit_routine.h"

/// Apart from the slot, so that a run that ends late cannot touch the one that replaced it.
struct UnitRoutine::Run {
    Promise<> ended;
    RoutineHandle routine;
    engine::CancellationRegistration cancelation;

    void Stop() {
        routine.Stop();
        cancelation.Dispose();
        ended.Set();
    }
};

UnitRoutine::~UnitRoutine() {
    if (_run) _run->routine.Stop();
}

bool UnitRoutine::Running() const {
    return _run && !_run->ended.IsDone();
}

void UnitRoutine::Start(Routine routine, Component& host) {
    Begin(std::move(routine), host);
}

Task<> UnitRoutine::Start(Routine routine, Component& host, const CancellationToken& token) {
    const auto run = Begin(std::move(routine), host);
    run->cancelation = token.Register([weak = std::weak_ptr(run)] {
        if (const auto cancelled = weak.lock()) cancelled->Stop();
    });
    return run->ended.GetTask();
}

void UnitRoutine::Stop() {
    if (const auto run = std::exchange(_run, nullptr)) run->Stop();
}

std::shared_ptr<UnitRoutine::Run> UnitRoutine::Begin(Routine routine, Component& host) {
    Stop();
    const auto run = std::make_shared<Run>();
    // Whoever awaited the stopped run may already have started another.
    if (const auto displaced = std::exchange(_run, run)) displaced->Stop();
    run->routine = host.StartRoutine(Process(std::move(routine), run));
    // It was stopped during its first step, or the host is inactive and it never began.
    if (run->ended.IsDone() || !run->routine.IsRunning()) run->Stop();
    return run;
}

Routine UnitRoutine::Process(Routine routine, std::shared_ptr<Run> run) {
    try {
        co_await std::move(routine);
    } catch (...) {
        Console::Unhandled(std::current_exception());
    }
    run->ended.Set();
}
