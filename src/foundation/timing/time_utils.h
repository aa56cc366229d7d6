#pragma once

#include <chrono>
#include <cstdint>
#include <string>

/// The main game's clock: Unix time, corrected to agree with the server's.
namespace TimeUtils {

/// The device's time since 1970, plus a correction.
std::chrono::milliseconds GetNow(int64_t deltaMs);
int64_t UnixNowMs();
/// In seconds.
int64_t UnixNow();
/// The device's own clock.
int64_t UnixNowMsNoDelta();
void SetDelta(int64_t deltaMs);
int64_t TotalSeconds(std::chrono::system_clock::time_point moment);

/// "25:01:01".
std::string GetDottedTimespan(int64_t timeMs);
/// "1h 2m 3s" in the player's language, without the parts that are zero.
std::string GetReadableTimespan(int64_t timeMs, bool shortFormat = false);

} // namespace TimeUtils
