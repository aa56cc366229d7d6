/*
 * Turns a 64-bit state into repeatable numbers and points, and separately draws system randomness
 * for GUIDs. The Random methods build on Next, so a draw by one changes what the others give
 * afterwards.
 */
#include "engine/core/random.h"

#include <sys/random.h>

#include <cinttypes>
#include <cstdio>
#include <system_error>

#include "engine/core/global.h"

namespace engine {

Random& Random::Shared() {
    return Global<Random>();
}

uint64_t Random::Next() {
    // SplitMix64.
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The width can exceed an int: from -2147483648 to 2147483647 it is 4294967295.
    const auto count = static_cast<uint64_t>(int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
    return Lerp(min, max, Value());
}

float Random::Value() {
    // The top 24 bits fit a float exactly, and dividing by their largest value makes 1 reachable.
    return static_cast<float>(Next() >> 40) / 0xFFFFFF;
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Value() * 2 * kPi;
    // The square root spreads points evenly by area: a quarter of the disc lies within radius 0.5,
    // which is where a draw of 0.25 ends.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::OnUnitSphere() {
    const float angle = Value() * 2 * kPi;
    const float y = Range(-1.f, 1.f);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Vec3 Random::InsideUnitSphere() {
    return OnUnitSphere() * std::cbrt(Value());
}

uint64_t SecureRandom() {
    uint64_t bits = 0;
    if (getentropy(&bits, sizeof bits) != 0) throw std::system_error(errno, std::generic_category(), "getentropy");
    return bits;
}

std::string NewGuid() {
    const uint64_t high = SecureRandom(), low = SecureRandom();
    char text[37];
    // The fixed 4 is the version digit. `0x8000 | low >> 50` sets the variant above 14 random
    // bits, so that group starts with 8, 9, a or b.
    std::snprintf(text, sizeof text, "%08" PRIx64 "-%04" PRIx64 "-4%03" PRIx64 "-%04" PRIx64 "-%012" PRIx64, high >> 32,
                  high >> 16 & 0xFFFF, high & 0xFFF, 0x8000 | low >> 50, low & 0xFFFFFFFFFFFF);
    return text;
}

} // namespace engine
