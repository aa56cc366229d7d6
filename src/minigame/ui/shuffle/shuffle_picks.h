#pragma once

#include "minigame/model/store/rewards.h"

namespace Emberfold {

/// Cards picked in the shuffle whose reward has not been claimed yet. A pick is kept in the save in the frame of its
/// tap and forgotten in the frame that claims it, so a game that stops in between claims it at the next start.
namespace ShufflePicks {

/// Keeps the pick of this result of the shuffle's catalog, whose place there it answers; empty for another result.
std::optional<int> Keep(const ShuffleResultPtr& result);
/// Claims a kept pick at this point of the canvas, unless it was claimed already. It waits, when the game has stopped.
void Claim(int pick, Vec3 point);
/// Claims every pick that was kept and not claimed, as a start does.
void ClaimLeft();

} // namespace ShufflePicks

} // namespace Emberfold
