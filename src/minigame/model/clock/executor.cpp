#include "minigame/model/clock/executor.h"

#include "minigame/model/common/time_alt.h"

namespace Emberfold {
namespace {

constexpr int kMaxPasses = 100;

struct Registry {
    std::vector<Ref<IExecutable>> executables;
    const BigInteger longestWait = BigInteger::Pow(2, 64) - 1;
};

std::vector<Ref<IExecutable>>& Executables() {
    return Global<Registry>().executables;
}

/// Every piece of the snapshot takes the step, even one that an earlier piece's step has unregistered.
void RunPass(const BigInteger& step) {
    const auto snapshot = Executor::GetSorted();
    std::vector<std::shared_ptr<Object>> pins;
    for (const auto& piece : snapshot) pins.push_back(piece.Pin());
    for (const auto& piece : snapshot) {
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
    std::multimap<BigInteger, Ref<IExecutable>> byTimeLeft;
    for (const auto& piece : Executables()) byTimeLeft.emplace(piece->GetTimeLeft(), piece);
    std::vector<Ref<IExecutable>> sorted;
    for (const auto& [timeLeft, piece] : byTimeLeft) sorted.push_back(piece);
    return sorted;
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
