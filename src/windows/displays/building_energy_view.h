#pragma once

#include "foundation/prelude.h"
#include "server/records/building.h"

namespace Core::Managers {
class Buildings;
class Constants;
} // namespace Core::Managers

/// Follows a building's energy as it refills. A subclass is told at once, and then of every change.
class BuildingEnergyView : public Component {
public:
    /// Throws until the constants have loaded.
    void Construct(std::shared_ptr<Core::Managers::Constants> constants,
                   std::shared_ptr<Core::Managers::Buildings> buildings);
    void Init(const UnitPtr<Building>& building);

protected:
    virtual void OnEnergyChanged(int currentEnergy, int maxEnergy) = 0;

private:
    INJECT(Construct);

    void OnUpdate() override { Recompute(); }
    void OnDestroy() override { _sub.Dispose(); }
    void OnBuildingChanged(const Building& building);
    void Recompute();

    std::shared_ptr<Core::Managers::Buildings> _buildings;
    float _energyPerSec = 0;
    int _maxEnergy = 0;
    std::optional<Building> _building;
    std::optional<int> _current;
    Subscription _sub;
};
