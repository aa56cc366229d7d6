#pragma once

#include "minigame/model/store/rewards.h"

namespace Emberfold {

/// Cards picked in the shuffle whose reward has not been claimed yet. A pick is kept in the save in the frame of its
/// tap and forgotten in the frame that claims it, so a game that stops in between claims it at the next start.
///
/// The picks are this device's: the synced save carries them to the server, but a copy taken from there never brings
/// them to another device, which would claim them a second time.
namespace ShufflePicks {

/// The picks' entry in the synced save.
inline constexpr std::string_view kSaveKey = "ShuffleWindow_picks";

/// Keeps the pick of this result of the shuffle's catalog, whose place there it answers; empty for another result.
std::optional<int> Keep(const ShuffleResultPtr& result);
/// Claims a kept pick at this point of the canvas, unless it was claimed already. It waits, when the game has stopped.
void Claim(int pick, Vec3 point);
/// Claims every pick that was kept and not claimed, as a start does.
void ClaimLeft();

} // namespace ShufflePicks

} // namespace Emberfold
