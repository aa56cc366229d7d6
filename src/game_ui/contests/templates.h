#pragma once

#include "game_ui/contests/competitions_timer.h"
#include "kit/kit.h"

namespace contests {

/// The HUD's tile.
ui::Button& Button(ui::Parent parent);
/// A bar with the room's time left.
CompetitionsTimer& Timer(ui::Parent parent);
/// A card that explains one thing about contests.
void Rule(ui::Parent parent, Sprite icon, std::string key);

} // namespace contests
