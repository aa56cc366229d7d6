#pragma once

#include "kit/kit.h"

namespace posters {

/// The town under its sky with the game's name above it, over the whole parent.
ui::Box& TitleScreen(ui::Parent parent);

} // namespace posters
