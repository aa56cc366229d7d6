#pragma once

#include "minigame/model/clock/executor.h"
#include "minigame/model/eggs/egg_layer.h"

namespace Emberfold {

/// A source of eggs that runs on the game's clock, and saves how long it has waited.
class TimedEggLayer : public EggLayer, public IExecutable, public IDatable {
public:
    struct Data {
        BigInteger Progress;
        JSON_FIELDS(Data, Progress)
    };

    void ClearProgress() { _progress = 0; }

    Json GetJData() const final { return ToJson(Data{_progress}); }
    void SetData(const Json& data) final { _progress = FromJson<Data>(data).Progress; }

protected:
    void OnEnable() override { Executor::Add(this); }
    void OnDisable() override { Executor::Remove(this); }

    const BigInteger& Progress() const { return _progress; }
    /// True when this step ends the delay; the next wait then starts from nothing.
    bool Advance(const BigInteger& time, const BigInteger& delay) {
        _progress += time;
        if (_progress < delay) return false;
        ClearProgress();
        return true;
    }

private:
    BigInteger _progress;
};

} // namespace Emberfold
