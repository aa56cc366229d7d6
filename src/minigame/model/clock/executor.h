#pragma once

#include "minigame/model/common/singleton.h"

namespace Emberfold {

/// Something that changes with simulated time, in milliseconds. Implementers are Objects.
class IExecutable {
public:
    /// The time left of a piece that has nothing pending.
    static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

    virtual ~IExecutable() = default;
    /// Until its next change of state.
    virtual BigInteger GetTimeLeft() const = 0;
    virtual void Execute(const BigInteger& time) = 0;
};

/// The simulation clock. It cuts an interval wherever a piece changes state, so that a frame and a night offline
/// run the same code.
class Executor final : public Singleton<Executor> {
public:
    static void Add(Ref<IExecutable> piece);
    static void Remove(const Ref<IExecutable>& piece);
    static bool Contains(const Ref<IExecutable>& piece);

    /// Returns the time executed: whatever lies beyond a hundred changes of state is dropped.
    static BigInteger Execute(BigInteger time);
    static BigInteger GetTimeBeforeChange();
    /// Soonest change first.
    static std::vector<Ref<IExecutable>> GetSorted();

    /// Seconds, for TimeSkip.
    float _timeSkip = 100;

    int TimeScale() const { return _timeScale; }
    void SetTimeScale(int scale) { _timeScale = scale; }
    const BigInteger& TotalExecuteTime() const { return _totalExecuteTime; }
    void TimeSkip() const { Execute(RoundToInt<int64_t>(_timeSkip * 1000)); }

private:
    void OnUpdate() override;

    int _timeScale = 1;
    BigInteger _totalExecuteTime;
    std::optional<int64_t> _previousTime;
};

} // namespace Emberfold
