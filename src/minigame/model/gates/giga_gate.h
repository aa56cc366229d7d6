#pragma once

#include "minigame/model/lootboxes/lootbox_holder.h"
#include "minigame/model/screens.h"

namespace Emberfold {

/// The castle's final gate, while it stands. It does not count among the gates.
class GigaGate final : public SealedLootboxHolder, public ITapapble {
public:
    void Tap() override { Screens::Instance()->GigaGateOpenedWindowForClosed(*this); }
    std::string_view GetType() const override { return "GigaGate"; }
};

} // namespace Emberfold
