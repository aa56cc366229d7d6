#pragma once

#include "engine/animation/animation_player.h"
#include "foundation/timing/unit_routine.h"
#include "minigame/model/lootboxes/lootbox_holder.h"

namespace Emberfold {

/// The broken final gate: the way out of the castle.
class GigaGateOpened final : public LootboxHolder {
public:
    static Signal<>& Opening();
    static Signal<>& LevelClaimed();

    std::vector<Ref<engine::AnimationPlayer>> _animations;
    engine::AnimationClip _animationClip;

    /// Every side castle is taken and every bastion activated.
    bool CanMoveOnNextLevel() const;
    bool ActiveOpening() const { return _routine.Running(); }
    /// Plays the opening and then calls back; does nothing unless the player may move on.
    void Open(std::function<void()> onOpened);
    void ClaimLevel() const { LevelClaimed()(); }

    std::string_view GetType() const override { return "GigaGateOpened"; }

private:
    Routine PlayOpening(std::function<void()> onOpened);

    UnitRoutine _routine;
};

} // namespace Emberfold
