#pragma once

#include "engine/prelude.h"

namespace Emberfold {

/// Neither has any behaviour: they mark the objects that hold the progress and the level.
class ProgressSaveLoad final : public Component {};
class LevelInfo final : public Component {};

} // namespace Emberfold
