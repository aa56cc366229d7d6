/*
 * Reads the device's clock, shifts it by one global correction and turns durations into text.
 * SetDelta replaces the correction, and UnixNowMs and UnixNow add it at each reading, so a new one
 * counts from the next call. The two text functions take milliseconds and drop the fraction of a
 * second.
 */
#include "foundation/timing/time_utils.h"

#include "engine/platform/localization.h"
#include "engine/prelude.h"

namespace TimeUtils {
namespace {

struct Correction {
    int64_t deltaMs = 0;
};

struct Unit {
    int64_t seconds;
    std::string_view key;
    std::string_view shortKey;
    std::string_view fallback;
};

// Has to run from the largest unit to the smallest, because GetReadableTimespan passes the
// remainder of each unit on to the next.
constexpr Unit kUnits[] = {
    {86'400, "days_d", "time_d_short", "{0}d"},
    {3'600, "time_h", "time_h_short", "{0}h"},
    {60, "time_m", "time_m_short", "{0}m"},
    {1, "time_s", "time_s_short", "{0}s"},
};

} // namespace

std::chrono::milliseconds GetNow(int64_t deltaMs) {
    return std::chrono::milliseconds(engine::WallClock::UnixMs() + deltaMs);
}

int64_t UnixNowMs() {
    return GetNow(Global<Correction>().deltaMs).count();
}

int64_t UnixNow() {
    return UnixNowMs() / 1000;
}

int64_t UnixNowMsNoDelta() {
    return GetNow(0).count();
}

void SetDelta(int64_t deltaMs) {
    Global<Correction>().deltaMs = deltaMs;
}

int64_t TotalSeconds(std::chrono::system_clock::time_point moment) {
    return std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
}

std::string GetDottedTimespan(int64_t timeMs) {
    const int64_t seconds = timeMs / 1000;
    // Hours are not wrapped into days: 90,061,000 ms is 90,061 s, which gives 25 hours, 1501 % 60
    // = 1 minute and 1 second.
    return Format("{0}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string GetReadableTimespan(int64_t timeMs, bool shortFormat) {
    std::string text;
    int64_t seconds = timeMs / 1000;
    for (const Unit& unit : kUnits) {
        const int64_t count = seconds / unit.seconds;
        seconds %= unit.seconds;
        // Skips negative counts as well as zeros, so a negative time or one below a second gives
        // an empty text.
        if (count <= 0) continue;
        // Nothing is put between the parts here, so a gap has to come from the translated pattern;
        // Trim then removes one left at either end.
        text += Format(engine::Localization::Translate(shortFormat ? unit.shortKey : unit.key, unit.fallback), count);
    }
    return std::string(engine::Trim(text));
}

} // namespace TimeUtils
