#pragma once

#include "engine/core/task.h"

namespace Plugins::SDK::IOSAppTracking {

class IOSAppTrackingTransparency {
public:
    /// True when the player consents to tracking, and at once on a platform that does not ask.
    static engine::Task<bool> Authorize();
};

} // namespace Plugins::SDK::IOSAppTracking
