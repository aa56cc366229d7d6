/*
 * Advance moves the frame clock on by one frame, and all the Time getters read what it stored, so
 * time stands still within a frame. The wall clock is separate and follows the system, unless a
 * ManualWallClock is in place, which Advance then moves too.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

#include "engine/core/global.h"

namespace engine {
namespace {

constexpr double kLongestFrame = 1.0 / 3;

struct FrameClock {
    double now = 0, delta = 0;
    double unscaledNow = 0, unscaledDelta = 0;
    float scale = 1;
    int frame = 0;
};

ManualWallClock* manualClock = nullptr;

} // namespace

// Floats grow coarse: after 131072 seconds, neighbouring values are 1/64 second apart. Use the
// precise form for long spans.
float Time::Now() {
    return static_cast<float>(PreciseNow());
}

float Time::Delta() {
    return static_cast<float>(Global<FrameClock>().delta);
}

float Time::UnscaledNow() {
    return static_cast<float>(PreciseUnscaledNow());
}

float Time::UnscaledDelta() {
    return static_cast<float>(Global<FrameClock>().unscaledDelta);
}

double Time::PreciseNow() {
    return Global<FrameClock>().now;
}

double Time::PreciseUnscaledNow() {
    return Global<FrameClock>().unscaledNow;
}

int Time::Frame() {
    return Global<FrameClock>().frame;
}

float Time::Scale() {
    return Global<FrameClock>().scale;
}

void Time::SetScale(float scale) {
    Global<FrameClock>().scale = std::max(scale, 0.f);
}

void Time::Advance(double realSeconds) {
    auto& clock = Global<FrameClock>();
    ++clock.frame;
    clock.unscaledDelta = realSeconds;
    clock.unscaledNow += realSeconds;
    // A stall of 2 seconds at scale 0.5 moves scaled time by only 1/3 * 0.5, about 0.17, while
    // unscaled time moves by the full 2.
    clock.delta = std::min(realSeconds, kLongestFrame) * clock.scale;
    clock.now += clock.delta;
    if (manualClock) manualClock->Shift(realSeconds);
}

int64_t WallClock::UnixMs() {
    using namespace std::chrono;
    if (manualClock) return manualClock->UnixMs();
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t WallClock::LocalOffsetMs() {
    if (manualClock) return 0;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_gmtoff` is in seconds east of UTC, so UTC+2 gives 7200000.
    return local.tm_gmtoff * 1000;
}

// Clocks nest: the newest is in force and remembers the one before it, so they must be destroyed
// in reverse order.
ManualWallClock::ManualWallClock(int64_t unixMs)
    : _unixMs(static_cast<double>(unixMs)), _previous(std::exchange(manualClock, this)) {}

ManualWallClock::~ManualWallClock() {
    manualClock = _previous;
}

} // namespace engine
