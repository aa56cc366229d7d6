/*
 * Claiming a chest raises the saved count, spends one from the doser and draws the next type, and
 * signals last, so that listeners read the new state.
 */
#include "minigame/model/store/store_free_lootbox.h"

namespace Emberfold {

void StoreFreeLootbox::Substract() {
    const int claimed = TruncateToInt(_claimedLootboxesCount.Value() + 1.0);
    _claimedLootboxesCount.SetValue(claimed);
    _doser.Substract();
    _currentLootbox.SetValue(DrawNext(claimed));
    LootboxChanged();
}

LootboxType StoreFreeLootbox::DrawNext(int claimed) const {
    auto open = _units;
    // After the third claim, units with a step of 3 or less stay and step 4 goes.
    std::erase_if(open, [&](const Unit& unit) { return unit.AvalableStep > claimed; });
    if (!open.empty()) return Random::Shared().Pick(open).LootboxType;
    Console::Error(Format("There is no avalable lootboxes in StoreFreeLootbox. claimedLootboxesCount = {0}", claimed));
    return LootboxType::Wooden;
}

} // namespace Emberfold
