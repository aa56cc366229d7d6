#pragma once

#include "foundation/scenes/scene_args.h"
#include "state/contests/contest_room_manager.h"
#include "state/rewards/rewards_manager.h"

namespace SceneManagement {

/// Opens the scene in which a contest's prize is handed over.
struct CompetitionsArgs {
    static constexpr SceneType Scene = SceneType::Competitions;

    std::shared_ptr<SceneObjectDIContainer> Container;
    RewardsManager::Reward Reward;
    ContestRoomManager::Room Room;
    std::vector<ContestRoomManager::Member> Members;
};

} // namespace SceneManagement

using SceneManagement::CompetitionsArgs;
