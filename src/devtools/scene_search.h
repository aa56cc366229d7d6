#pragma once

#include "engine/prelude.h"

namespace devtools {

/// Shows or hides the first object of this name, if there is one.
void ToggleObject(std::string_view name, engine::Search search);

} // namespace devtools
