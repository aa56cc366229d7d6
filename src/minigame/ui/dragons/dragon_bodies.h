#pragma once

#include "minigame/ui/dragons/digger_graphics.h"

namespace Emberfold {

/// The body of each level, level 0 included, with its idle, attack and victory clips.
std::vector<Template<DiggerGraphics>> DragonBodies();

} // namespace Emberfold
