#pragma once

#include "minigame/model/lootboxes/lootbox_holder.h"

namespace Emberfold {

/// A broken gate, which still bars the way until the player activates it.
class GateOpened final : public LootboxHolder {
public:
    static int Total() { return Roster<GateOpened>::Count(); }
    static bool CanPlace(Vec3 position);

    /// Where the nest, the den and the spell source move to.
    Ref<SceneObject> _eggSpawnerPosition, _stratMinePosition, _spellSourcePosition;

    /// Leaves the board, brings the camp forward and opens its chest.
    void Open();
    std::string_view GetType() const override { return "GateOpened"; }

private:
    void OnEnable() override { Roster<GateOpened>::Join(*this); }
    void OnDisable() override { Roster<GateOpened>::Leave(*this); }
};

} // namespace Emberfold
