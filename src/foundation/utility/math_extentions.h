#pragma once

#include <span>

#include "engine/core/big_integer.h"

namespace MathExtentions {

/// Only ever sets: false leaves the bit as it is. Both count bits modulo 32.
int SetBit(int source, int bitShift, bool value);
bool GetBit(int value, int bitShift);

/// `min` wins when the bounds cross.
double Clamp(double value, double min, double max);
/// From the first range to the second, without clamping.
float Remap(float value, float from1, float to1, float from2, float to2);

/// Both ends included.
template <class Number>
bool InRange(Number value, std::type_identity_t<Number> min, std::type_identity_t<Number> max) {
    return min <= value && value <= max;
}

/// Wraps into [0, length). The integer forms throw for a length that is not positive.
int Looped(int value, int length);
float Looped(float value, float length);
/// Which period of this length holds the value: -1 for the one just below zero.
int LoopedStep(int value, int length);

/// An index, drawn in proportion to its weight: the last when all are zero, -1 for no weights.
int GetWeightedRandom(std::span<const float> weights);

/// Wraps round on overflow.
int ToMs(int seconds);
engine::BigInteger ToMs(const engine::BigInteger& seconds);
int ToSec(int milliseconds);
engine::BigInteger ToSec(const engine::BigInteger& milliseconds);

} // namespace MathExtentions
