#pragma once

#include <cstdint>

namespace engine {

/// The frame clocks, in seconds since the run began. They stand still within a frame.
namespace Time {

float Now();
float Delta();
float UnscaledNow();
float UnscaledDelta();
/// The same two clocks for deadlines, which must stay exact after hours of play.
double PreciseNow();
double PreciseUnscaledNow();
int Frame();

float Scale();
void SetScale(float scale);

/// Starts the next frame. A stall moves scaled time by a third of a second at most, so that motion does not jump.
void Advance(double realSeconds);

} // namespace Time

/// The device's calendar clock.
namespace WallClock {

int64_t UnixMs();
/// What the device's time zone adds to universal time.
int64_t LocalOffsetMs();

} // namespace WallClock

/// While one exists, the wall clock follows the frames instead of the device, in universal time.
class ManualWallClock {
public:
    explicit ManualWallClock(int64_t unixMs);
    ManualWallClock(const ManualWallClock&) = delete;
    ~ManualWallClock();

    /// Moves the calendar alone, backwards too, as time spent with the game closed does.
    void Shift(double seconds) { _unixMs += seconds * 1000; }
    int64_t UnixMs() const { return static_cast<int64_t>(_unixMs); }

private:
    double _unixMs;
    ManualWallClock* _previous;
};

} // namespace engine
