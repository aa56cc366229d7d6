#include "minigame/model/clock/executor.h"

#include <deque>

#include "engine/core/scope_exit.h"
#include "minigame/model/common/time_alt.h"
#include "minigame/model/save/override_prefs.h"

namespace Emberfold {
namespace {

constexpr int kMaxPasses = 100;

/// What one pass runs. A step may start a pass of its own, so each depth has its own room, kept between frames.
struct Pass {
    std::vector<std::pair<BigInteger, size_t>> order;
    std::vector<Ref<IExecutable>> pieces;
    std::vector<std::shared_ptr<Object>> pins;
};

struct Registry {
    std::vector<Ref<IExecutable>> executables;
    const BigInteger longestWait = BigInteger::Pow(2, 64) - 1;
    std::deque<Pass> passes;
    size_t depth = 0;
};

std::vector<Ref<IExecutable>>& Executables() {
    return Global<Registry>().executables;
}

/// Soonest change first; equals in the order they were added.
void Sort(Pass& pass) {
    const auto& executables = Executables();
    pass.order.clear();
    for (size_t i = 0; i < executables.size(); ++i) pass.order.emplace_back(executables[i]->GetTimeLeft(), i);
    std::ranges::sort(pass.order);
    pass.pieces.clear();
    for (const auto& [timeLeft, index] : pass.order) pass.pieces.push_back(executables[index]);
}

/// Every piece of the snapshot takes the step, even one that an earlier piece's step has unregistered.
void RunPass(const BigInteger& step) {
    Registry& registry = Global<Registry>();
    if (registry.depth == registry.passes.size()) registry.passes.emplace_back();
    Pass& pass = registry.passes[registry.depth++];
    const engine::ScopeExit leave([&] {
        pass.pieces.clear();
        pass.pins.clear();
        --registry.depth;
    });
    Sort(pass);
    for (const auto& piece : pass.pieces) pass.pins.push_back(piece.Pin());
    for (const auto& piece : pass.pieces) {
        if (piece) piece->Execute(step);
    }
}

} // namespace

void Executor::Add(Ref<IExecutable> piece) {
    if (Contains(piece)) return Console::Error("Already contains executable");
    Executables().push_back(std::move(piece));
}

void Executor::Remove(const Ref<IExecutable>& piece) {
    if (std::erase(Executables(), piece) == 0) Console::Error("Dont contains executable");
}

bool Executor::Contains(const Ref<IExecutable>& piece) {
    return std::ranges::find(Executables(), piece) != Executables().end();
}

BigInteger Executor::Execute(BigInteger time) {
    const OverridePrefs<>::ClockWork clock;
    BigInteger executed;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (time <= 0 || Executables().empty()) return executed;
        const BigInteger step = std::clamp<BigInteger>(GetTimeBeforeChange(), 0, time);
        RunPass(step);
        time -= step;
        executed += step;
    }
    Console::Warn(Format("Iterations {0}", kMaxPasses));
    return executed;
}

BigInteger Executor::GetTimeBeforeChange() {
    BigInteger soonest = Global<Registry>().longestWait;
    for (const auto& piece : Executables()) soonest = std::min(soonest, piece->GetTimeLeft());
    return soonest;
}

std::vector<Ref<IExecutable>> Executor::GetSorted() {
    Pass pass;
    Sort(pass);
    return pass.pieces;
}

void Executor::OnUpdate() {
    const int64_t now = TimeAlt::Time();
    if (_previousTime) {
        // A clock that was set back stalls the simulation until it has caught up.
        if (now <= *_previousTime) return;
        _totalExecuteTime += Execute(BigInteger(now - *_previousTime) * _timeScale);
    }
    _previousTime = now;
}

} // namespace Emberfold
