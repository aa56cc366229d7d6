#pragma once

#include "engine/ui/widgets.h"
#include "foundation/prelude.h"

class CraftButtons;
class CraftQueue;

namespace craft {

/// One, five and as many as possible.
CraftButtons& Buttons(ui::Parent parent);
/// A column of jobs.
CraftQueue& Queue(ui::Parent parent);

} // namespace craft
