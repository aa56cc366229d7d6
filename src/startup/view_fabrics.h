#pragma once

#include "foundation/di/container.h"
#include "foundation/di/context.h"

/// Registers the factories of the views that are injected as they are made.
void RegisterViewFabrics(DI::Context& context, SceneObjectDIContainer& container);
