#pragma once

#include "minigame/model/common/external_doser.h"
#include "minigame/model/common/singleton.h"
#include "minigame/model/lootboxes/lootbox_type.h"

namespace Emberfold {

/// The store's free chest: up to three wait, and one comes back every four hours.
class StoreFreeLootbox final : public Singleton<StoreFreeLootbox> {
public:
    struct Unit {
        Emberfold::LootboxType LootboxType{};
        /// It may be drawn once this many chests have been claimed.
        int AvalableStep = 0;
    };

    std::vector<Unit> _units;

    Signal<> LootboxChanged;

    /// The type of the next chest.
    LootboxType ActualLootbox() const { return _currentLootbox.Value(); }
    int AvalableCount() const { return _doser.GetValue(); }
    bool IsFull() const { return AvalableCount() >= kMaxChests; }
    /// The last chest takes an ad.
    bool NeedAd() const { return AvalableCount() <= kAdStep; }
    /// Milliseconds.
    int64_t TimeLeft() const { return _doser.GetTimeLeft(); }

    /// Takes one chest and draws the type of the next.
    void Substract();

private:
    static constexpr int kMaxChests = 3;
    static constexpr int kStepDuration = 14'400'000;
    static constexpr int kAdStep = 1;

    LootboxType DrawNext(int claimed) const;

    ExternalDoser _doser{"StoreFreeLootbox_doser", kMaxChests, kStepDuration};
    OverridePrefs<LootboxType> _currentLootbox{"StoreFreeLootbox_currentLootbox", LootboxType::Wooden};
    OverridePrefs<int> _claimedLootboxesCount{"StoreFreeLootbox_claimedLootboxesCount"};
};

} // namespace Emberfold
