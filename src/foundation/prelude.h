#pragma once

// What nearly every service and component uses: the engine's vocabulary, observables, injection marks and the logger.

#include "engine/prelude.h"
#include "foundation/di/injectable.h"
#include "foundation/log/log.h"
#include "foundation/reactive/updatable.h"
