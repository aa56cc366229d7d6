#pragma once

#include "startup/launch.h"

/// Whether `--scene` knows this name.
bool IsToolScene(std::string_view name);

/// Loads the developer tool that the settings name. The player's preferences stay closed meanwhile.
void OpenToolScene(const LaunchSettings& settings);
