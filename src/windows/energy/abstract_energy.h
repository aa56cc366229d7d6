#pragma once

#include "foundation/prelude.h"
#include "server/records/building.h"
#include "state/catalogs/buildings.h"
#include "state/catalogs/constants.h"

/// Follows a building's energy frame by frame, and tells its subclass what has changed. Inert until Init.
class AbstractEnergy : public Component {
public:
    /// Again for another building.
    void Init(UnitPtr<Building> building);
    int CurrentEnergy() const;

protected:
    /// Seconds that one point takes.
    int Duration() const { return _duration; }
    /// 0 for a building that stores none.
    static float Share(int current, int max) {
        return max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0;
    }

    virtual void OnInited() {}
    virtual void UpdateAmount(int /*current*/, int /*max*/) {}
    /// Towards the next point; 1 when full.
    virtual void UpdateProgress(float /*progress*/) {}
    virtual void UpdateTimeLeft(int /*secondsLeft*/) {}
    virtual void FrameUpdate() {}

private:
    void Construct(std::shared_ptr<Constants> constants, std::shared_ptr<Buildings> buildings);
    INJECT(Construct);
    void OnUpdate() override;

    std::shared_ptr<Buildings> _buildings;
    UnitPtr<Building> _building;
    float _speed = 0;
    int _duration = 0;
    int _max = 0;
    std::optional<int> _previousAmount, _previousTimeLeft;
    std::optional<float> _previousProgress;
};
