#pragma once

#include "server/records/resource.h"

namespace Core::Managers {

struct ContestData {
    /// The prize of each place in a range, both ends included.
    struct Position {
        int positionFrom = 0;
        int positionTo = 0;
        ResourceAmounts reward;
        JSON_FIELDS(Position, positionFrom, positionTo, reward)
    };

    int contestId = 0;
    int playersInRoom = 0;
    int worldDayFrom = 0;
    int worldDayTo = 0;
    int legendComplexity = 0;
    int duration = 0;
    std::vector<Position> positions;
    JSON_FIELDS(ContestData, contestId, playersInRoom, worldDayFrom, worldDayTo, legendComplexity, duration, positions)

    /// Indexed by place, so the first entry is empty.
    std::vector<ResourceAmounts> GetRewards() const;
};

struct ContestDataList : std::vector<ContestData> {
    using Data = ContestData;

    /// Empty for an unknown contest.
    std::vector<ResourceAmounts> GetRewards(int contestId) const;
};

} // namespace Core::Managers

using Core::Managers::ContestDataList;
