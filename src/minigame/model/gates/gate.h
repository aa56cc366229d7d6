#pragma once

#include "minigame/model/lootboxes/lootbox_holder.h"

namespace Emberfold {

/// A closed gate. Nothing may be dragged beyond it.
class Gate final : public SealedLootboxHolder, public ITapapble {
public:
    static int Total() { return Roster<Gate>::Count(); }
    /// No closed gate stands before this position.
    static bool CanPlace(Vec3 position);

    void Tap() override;
    std::string_view GetType() const override { return "Gate"; }

private:
    void OnEnable() override { Roster<Gate>::Join(*this); }
    void OnDisable() override { Roster<Gate>::Leave(*this); }
};

} // namespace Emberfold
