#pragma once

#include "engine/ui/widgets.h"
#include "minigame/model/store/rewards.h"

namespace Emberfold {

/// Says how many free cells by the nest a purchase needs and how many there are, and goes as soon as there is room.
class NoRoomNotice final : public Component {
public:
    Ref<ui::Text> _text;

    /// Shows the notice unless `times` of the unit can be placed; answers whether they can.
    bool Check(StoreUnitPtr unit, int times = 1);

private:
    void OnUpdate() override;
    /// Whether there is room; without it, says what is lacking.
    bool Refresh();

    StoreUnitPtr _unit;
    int _times = 1;
    /// Cells needed and free, as the text says them.
    std::optional<std::pair<int, int>> _shown;
};

} // namespace Emberfold
