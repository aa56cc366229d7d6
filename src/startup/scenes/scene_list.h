#pragma once

#include "foundation/scenes/scene_args.h"
#include "startup/launch.h"

/// Tells the engine how to build each SceneType.
void RegisterScenes(const LaunchSettings& settings);
