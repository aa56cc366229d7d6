#pragma once

#include "minigame/model/clock/executor.h"
#include "minigame/model/eggs/egg_layer.h"

namespace Emberfold {

/// Lays one surprise egg at a time, each a little later than the one before.
class RandomEggSpawner final : public EggLayer, public IExecutable, public IDatable {
public:
    struct Data {
        BigInteger Progress;
        JSON_FIELDS(Data, Progress)
    };

    int _startDelaySec = 30;
    int _delayIncrementSec = 1;
    /// Counted from 0.
    int _minCastleIndex = 3;

    /// Counts from when the last egg left the board.
    BigInteger Delay() const;
    void ClearProgress() { _progress = 0; }

    BigInteger GetTimeLeft() const override { return std::max<BigInteger>(Delay() - _progress, 1); }
    void Execute(const BigInteger& time) override;

    std::string_view GetType() const override { return "RandomEggSpawner"; }
    Json GetJData() const override { return ToJson(Data{_progress}); }
    void SetData(const Json& data) override { _progress = FromJson<Data>(data).Progress; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int _spawnsCount = 0;
    BigInteger _progress;
};

} // namespace Emberfold
