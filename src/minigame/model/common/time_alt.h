#pragma once

#include "engine/core/clock.h"

namespace Emberfold::TimeAlt {

/// The mini-game's clock: milliseconds from 1970 to the device's local date and time, with no server correction.
inline int64_t Time() {
    return engine::WallClock::UnixMs() + engine::WallClock::LocalOffsetMs();
}

} // namespace Emberfold::TimeAlt
