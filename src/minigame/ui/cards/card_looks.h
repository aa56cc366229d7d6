#pragma once

#include "minigame/ui/cards/card_ui_unit.h"

/// The faces of cards, for the templates of every window that shows one.
namespace Emberfold::looks {

enum class CardState {
    /// With its level and its subcards.
    Owned,
    /// Pale, with the castle from which it can be found.
    Missing,
    /// Only the picture and the names.
    Plain,
};

constexpr float kCardWidth = 290;

/// Fills the unit's own object.
void DressCardUnit(CardUIUnit& unit, CardState state);

/// A card that is only looked at.
CardUIUnit& ShownCard(ui::Parent parent, CardState state = CardState::Owned);

} // namespace Emberfold::looks
