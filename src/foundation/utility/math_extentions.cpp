/*
 * Small arithmetic helpers for bits, ranges, wrapping, weighted draws and time units. They keep no
 * state of their own, but GetWeightedRandom draws from the shared random generator, so each call
 * advances it.
 */
#include "foundation/utility/math_extentions.h"

#include <numeric>

#include "engine/prelude.h"

namespace MathExtentions {

int SetBit(int source, int bitShift, bool value) {
    // The mask keeps the shift within the width of an int, outside which it would be undefined; 33
    // addresses bit 1.
    return value ? source | 1 << (bitShift & 31) : source;
}

bool GetBit(int value, int bitShift) {
    return (value >> (bitShift & 31) & 1) != 0;
}

double Clamp(double value, double min, double max) {
    return std::max(std::min(value, max), min);
}

float Remap(float value, float from1, float to1, float from2, float to2) {
    // Divides by the width of the first range, so its ends must differ.
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

int Looped(int value, int length) {
    if (length <= 0) throw InvalidOperationError("A loop needs a positive length");
    // The remainder of a negative value is negative or zero, hence the added length. With length
    // 5, -1 gives 5 - 1 = 4, while -5 gives 5 + 0, which the outer remainder brings back to 0.
    return (value < 0 ? length + value % length : value) % length;
}

float Looped(float value, float length) {
    return std::fmod(value >= 0 ? value : length + std::fmod(value, length), length);
}

int LoopedStep(int value, int length) {
    // Taking the wrapped part off first makes the division exact, so it does not round towards
    // zero: for -1 and length 5 it is (-1 - 4) / 5 = -1. The wider type keeps the subtraction from
    // overflowing near the lowest int.
    return static_cast<int>((int64_t{value} - Looped(value, length)) / length);
}

int GetWeightedRandom(std::span<const float> weights) {
    const float drawn = Random::Shared().Range(0.f, std::accumulate(weights.begin(), weights.end(), 0.f));
    const int count = static_cast<int>(weights.size());
    float sum = 0;
    for (int index = 0; index < count; ++index) {
        sum += weights[index];
        // Weights 1 and 3 with 2.5 drawn: 2.5 is not below 1 but is below 4, so index 1. The
        // strict comparison passes over a zero weight even when 0 is drawn.
        if (drawn < sum) return index;
    }
    return count - 1;
}

int ToMs(int seconds) {
    // Multiplied in 64 bits because overflow of an int would be undefined, while the narrowing
    // cast wraps.
    return static_cast<int>(int64_t{seconds} * 1000);
}

BigInteger ToMs(const BigInteger& seconds) {
    return seconds * 1000;
}

int ToSec(int milliseconds) {
    return milliseconds / 1000;
}

BigInteger ToSec(const BigInteger& milliseconds) {
    return milliseconds / 1000;
}

} // namespace MathExtentions
