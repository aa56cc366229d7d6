/*
 * Expands prize ranges into one entry for each place.
 */
#include "state/catalogs/contest_data_list.h"

#include "engine/core/lookup.h"

namespace Core::Managers {

std::vector<ResourceAmounts> ContestData::GetRewards() const {
    // Entries are appended, so index equals place only while the ranges start at 1 and follow
    // without gaps: 1 to 1, then 2 to 3, fill indexes 1 to 3.
    std::vector<ResourceAmounts> rewards(1);
    for (const Position& range : positions) {
        for (int64_t place = range.positionFrom; place <= range.positionTo; ++place) rewards.push_back(range.reward);
    }
    return rewards;
}

std::vector<ResourceAmounts> ContestDataList::GetRewards(int contestId) const {
    const Data* contest = engine::FindBy(*this, &Data::contestId, contestId);
    return contest ? contest->GetRewards() : std::vector<ResourceAmounts>();
}

} // namespace Core::Managers
