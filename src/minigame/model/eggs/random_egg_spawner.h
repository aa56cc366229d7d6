#pragma once

#include "minigame/model/eggs/timed_egg_layer.h"

namespace Emberfold {

/// Lays one surprise egg at a time, each a little later than the one before.
class RandomEggSpawner final : public TimedEggLayer {
public:
    int _startDelaySec = 30;
    int _delayIncrementSec = 1;
    /// Counted from 0.
    int _minCastleIndex = 3;

    /// Counts from when the last egg left the board.
    BigInteger Delay() const;

    BigInteger GetTimeLeft() const override { return std::max<BigInteger>(Delay() - Progress(), 1); }
    void Execute(const BigInteger& time) override;

    std::string_view GetType() const override { return "RandomEggSpawner"; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int _spawnsCount = 0;
};

} // namespace Emberfold
