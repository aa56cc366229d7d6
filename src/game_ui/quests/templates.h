#pragma once

#include "game_ui/quests/requiroment_preview.h"
#include "kit/kit.h"

namespace quests {

/// Fills in a preview, a square tile, on its own object.
void BuildPreview(RequiromentPreview& preview);
/// The HUD's strip of quests.
ui::Box& Strip(ui::Parent parent);

} // namespace quests
