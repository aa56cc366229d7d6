#pragma once

#include "state/manager_base.h"

/// Crafting in buildings, and refilling their energy for a rewarded ad.
class CraftManager : public ManagerBase {
public:
    struct CraftRequest;
    struct Response;
    struct RestoreRequest;
    struct RestoreResponse;

    /// The stock of ad restores. It grows with the clock alone, unannounced, so a view polls it.
    struct Restore {
        /// Milliseconds that one restore takes to come back.
        int64_t price = 0;
        int max = 0;
        /// The moment from which restores are counted.
        int64_t buildingEnergyRestoreTime = 0;

        int Max() const { return max; }
        int Current() const;
        int64_t NextUpTime() const;
        JSON_FIELDS(Restore, price, max, buildingEnergyRestoreTime)
    };

    using ManagerBase::ManagerBase;

    /// Building id and its new energy.
    const IEvent<int, int>& BuildingEnergyChanged() const { return _buildingEnergyChanged; }
    /// Building id, resource id and the amount made.
    const IEvent<int, int, float>& Crafted() const { return _crafted; }
    /// Building id and resource id of a craft whose answer did not come or could not be read, and may have happened.
    const IEvent<int, int>& CraftLost() const { return _craftLost; }
    // Both carry the building id.
    const IEvent<int>& EnergyRestored() const { return _energyRestored; }
    const IEvent<int>& RestoreLost() const { return _restoreLost; }
    const IUpdatable<Restore>& RestoreStatus() const { return _restoreStatus; }

    /// Gives the amount made: 0 unless the server confirmed the craft.
    Task<float> Craft(int buildingId, int resourceId, float amount);
    Task<> UpdateRestore();
    /// True when the server confirmed the restore.
    Task<bool> RestoreEnergy(int buildingId);

private:
    Event<int, int> _buildingEnergyChanged;
    Event<int, int, float> _crafted;
    Event<int, int> _craftLost;
    Event<int> _energyRestored;
    Event<int> _restoreLost;
    Updatable<Restore> _restoreStatus;
};
