/*
 * Sends crafts and ad restores to the server and publishes what came of them. A confirmed answer
 * updates the state first and is then announced; an unknown outcome raises its own lost event. The
 * restore stock is not stored as a number: Restore works it out from the clock.
 */
#include "state/craft/craft_manager.h"

#include "foundation/timing/time_utils.h"
#include "state/craft/craft_messages.h"

// Both reckon in doubles, which hold any real time exactly and cannot overflow on a wild one.

int CraftManager::Restore::Current() const {
    // Guards the division below. Otherwise, with price 60000 and max 5, 150000 ms elapsed give 2,
    // 600000 give 10 capped to 5, and a start in the future gives 0.
    if (price == 0) return 0;
    const double elapsed = static_cast<double>(TimeUtils::UnixNowMs()) - static_cast<double>(buildingEnergyRestoreTime);
    return std::max(0, std::min(TruncateToInt(elapsed / static_cast<double>(price)), max));
}

// Counts from the same start as Current: with start 1000000, price 60000 and 2 restores in stock,
// the third is due at 1180000.
int64_t CraftManager::Restore::NextUpTime() const {
    const double next = Current() + 1.0;
    const double wait = static_cast<double>(price) * next;
    const auto time = TruncateToInt<int64_t>(static_cast<double>(buildingEnergyRestoreTime) + wait);
    Console::Info(Format("{0} {1} {2}", next, TruncateToInt<int64_t>(wait), time));
    return time;
}

Task<float> CraftManager::Craft(int buildingId, int resourceId, float amount) {
    const auto reply = co_await Send<Response>(Action::Once("craft"), CraftRequest{buildingId, resourceId, amount});
    if (reply.OutcomeUnknown()) _craftLost.Update(buildingId, resourceId);
    if (!reply.Success) co_return 0;
    _buildingEnergyChanged.Update(buildingId, RoundToInt(reply.Result.energy));
    _crafted.Update(buildingId, resourceId, reply.Result.count);
    // The server's count, which need not equal the amount asked for.
    co_return reply.Result.count;
}

Task<> CraftManager::UpdateRestore() {
    const auto reply = co_await Send<Restore>(Action::Repeatable("getBuildingsRestoreStatus"));
    if (reply.Success) _restoreStatus.Update(reply.Result);
}

Task<bool> CraftManager::RestoreEnergy(int buildingId) {
    const auto reply =
        co_await Send<RestoreResponse>(Action::Once("restoreBuildingEnergyByAd"), RestoreRequest{buildingId});
    if (reply.OutcomeUnknown()) {
        _restoreLost.Update(buildingId);
        // The restore may have been spent, so the stock is read again, yet the caller still gets
        // false.
        co_await UpdateRestore();
    }
    if (!reply.Success) co_return false;

    // The answer brings only a new start time; without a held status there is no price or max to
    // join it to.
    if (_restoreStatus.Exists()) {
        Restore status = _restoreStatus.Current();
        status.buildingEnergyRestoreTime = reply.Result.buildingEnergyRestoreTime;
        _restoreStatus.Update(status);
    }
    _energyRestored.Update(buildingId);
    co_return true;
}
