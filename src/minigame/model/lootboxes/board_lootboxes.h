#pragma once

#include "minigame/model/drops/drop.h"
#include "minigame/model/lootboxes/lootbox_holder.h"

namespace Emberfold {

/// A chest that the dragons must break open.
class LockedLootbox final : public SealedLootboxHolder {
public:
    Ref<SceneObject> _gfxRoot;

    void Init(Emberfold::LootboxType type) override;
    std::string_view GetType() const override { return "LockedLootbox"; }

private:
    void OnCreate() override;

    Ref<Component> _gfx;
};

/// A chest that waits for a tap.
class UnlockedLootbox final : public LootboxHolder, public IConsumable {
public:
    Ref<SceneObject> _gfxRoot;

    void Init(Emberfold::LootboxType type) override;
    void Consume() override;
    std::string_view GetType() const override { return "UnlockedLootbox"; }

private:
    void OnCreate() override { Init(_lootboxType); }

    Ref<Component> _gfx;
};

/// The drop that turns into an unlocked chest at once.
class UnlockedLootboxSpawner final : public Drop {
public:
    LootboxType _lootboxType{};

    void Init(int level) override;
};

} // namespace Emberfold
