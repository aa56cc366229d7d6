#pragma once

#include "minigame/model/lootboxes/lootbox_drop.h"

namespace Emberfold {

/// Chests that are credited and whose opening the player has not yet seen to its end. A chest is credited and kept
/// here in one change of the save, in the frame that pays for it, so a game that stops during the opening neither
/// loses it nor gives it again: the next start shows the opening once more.
///
/// The records are this device's: the synced save carries them to the server, but a copy taken from there never brings
/// them to another device, where they would be shown or claimed a second time.
namespace PendingLootboxes {

/// The records' entry in the synced save.
inline constexpr std::string_view kSaveKey = "LootboxOpenWindow_pending";

struct Entry {
    int64_t Id = 0;
    Emberfold::LootboxType LootboxType{};
    int Scales = 0;
    std::vector<LootboxPredictedDrop::Unit> Subcards;
    /// The castle that this chest ends, which is claimed once its opening has been seen; empty for other chests.
    std::string ClaimsLevel;
    JSON_FIELDS(Entry, Id, LootboxType, Scales, Subcards, ClaimsLevel)

    LootboxFactDrop Content() const;
};

/// Credits the content and keeps it until it has been seen. A castle's final chest that waits already is not
/// credited again: that entry is answered instead. One that was credited on another device of the player's is not
/// credited again either: the castle is claimed at once, with that device's count, and nothing is answered. Nothing,
/// when the game has stopped and the purses are put away, as they are when an ad ends because the game quits.
std::optional<Entry> Grant(const LootboxFactDrop& content, const std::string& claimsLevel = {});
/// Oldest first.
std::vector<Entry> All();
/// Forgets the entry and, for a final chest of the castle being played, claims that castle.
void Seen(int64_t id);
/// Forgets that the final chest of this castle was credited, as the castle is left, and gives the id that the
/// server's count of it carries on every device; empty when none was credited.
std::string TakeCountId(const std::string& castle);

} // namespace PendingLootboxes

} // namespace Emberfold
