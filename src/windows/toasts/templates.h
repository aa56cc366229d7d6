#pragma once

#include "foundation/prelude.h"

namespace toasts {

/// Adds the components that post toasts about goods, money, orders and quests.
void AddSpawners(SceneObject& object);

} // namespace toasts
