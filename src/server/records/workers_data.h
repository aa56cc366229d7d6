/*
 * Holds two step tables, one giving workers by town hall level and one giving the cost of a
 * cleanup by distance. Both lookups go through GetMax, which picks a row by its Step, and both
 * turn a missing row into zeros instead of an error.
 */
#pragma once

#include "engine/core/json_mapping.h"
#include "server/records/steps.h"

namespace Core::Network::Data {

/// How many workers a town has, and how many it takes, and how long, to clear a cell.
struct WorkersData {
    struct WorkersAmount {
        int townhallLevel = 0;
        int workers = 0;
        JSON_FIELDS(WorkersAmount, townhallLevel, workers)

        int Step() const { return townhallLevel; }
    };

    struct CleanupAmount {
        int distance = 0;
        int workersReq = 0;
        /// Seconds.
        int64_t cleanupTime = 0;
        JSON_FIELDS(CleanupAmount, distance, workersReq, cleanupTime)

        int Step() const { return distance; }
        int64_t CleanupTimeMs() const {
            // Multiplied as a double and then cut to a whole number: 90 seconds become 90000.
            return engine::TruncateToInt<int64_t>(static_cast<double>(cleanupTime) * 1000);
        }
    };

    struct Needs {
        int workers = 0;
        int64_t timeMs = 0;

        bool operator==(const Needs&) const = default;
    };

    std::vector<WorkersAmount> workers;
    std::vector<CleanupAmount> townhallDistance;
    JSON_FIELDS(WorkersData, workers, townhallDistance)

    template <class IStep>
    static const IStep* GetMax(const std::vector<IStep>& values, int step) {
        return LastReached(values, &IStep::Step, step);
    }

    int GetMaxWorkersAmount(int townhallLevel) const {
        const WorkersAmount* step = GetMax(workers, townhallLevel);
        // Null means that no row applies, for example when the table is empty.
        return step ? step->workers : 0;
    }

    Needs GetNeeds(int distance) const {
        const CleanupAmount* step = GetMax(townhallDistance, distance);
        // The default Needs is zero workers and zero time, so a caller can't tell a missing row
        // from one that costs nothing.
        return step ? Needs{step->workersReq, step->CleanupTimeMs()} : Needs{};
    }
};

} // namespace Core::Network::Data

using Core::Network::Data::WorkersData;
