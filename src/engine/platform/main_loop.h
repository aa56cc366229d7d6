#pragma once

#include "engine/platform/display.h"
#include "engine/scene/runtime.h"

namespace engine {

/// Runs and draws frames at the application's target rate until it quits or the process is asked to end, and then
/// tells the components that it is quitting.
void RunMainLoop(Display& display, Runtime& runtime);

} // namespace engine
