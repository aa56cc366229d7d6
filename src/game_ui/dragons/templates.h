#pragma once

#include "kit/kit.h"

namespace dragons {

/// The HUD's tile.
ui::Button& Button(ui::Parent parent);

} // namespace dragons
