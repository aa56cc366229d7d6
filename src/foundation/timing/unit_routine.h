#pragma once

#include "engine/prelude.h"

/// A slot for one routine at a time: starting another stops the one before.
///
///     _fade.Start(FadeOut(), *this);
///     co_await _move.Start(MoveTo(target), *this, token);
///
/// When the host goes, the run ends unnoticed, and counts as running until its owner calls Stop or Start.
class UnitRoutine {
public:
    UnitRoutine() = default;
    UnitRoutine(const UnitRoutine&) = delete;
    ~UnitRoutine();

    bool Running() const;

    void Start(Routine routine, Component& host);
    /// The task succeeds whether the run ends by itself, is stopped or is cancelled.
    Task<> Start(Routine routine, Component& host, const CancellationToken& token);
    void Stop();

private:
    struct Run;

    std::shared_ptr<Run> Begin(Routine routine, Component& host);
    static Routine Process(Routine routine, std::shared_ptr<Run> run);

    std::shared_ptr<Run> _run;
};

namespace TaskExtentions {

/// A routine that ends once the task has, in any way.
template <class T>
Routine WaitFor(Task<T> task) {
    co_await Until([task] { return task.IsDone(); });
}

} // namespace TaskExtentions
