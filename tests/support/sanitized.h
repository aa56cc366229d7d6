#pragma once

/// QUORVANE_SANITIZED is defined in a build that looks for faults of memory, which runs the game many times slower:
/// the long journeys take fewer of their stops there.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVANE_SANITIZED
#endif
#endif
