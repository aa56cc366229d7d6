#pragma once

#include <string>

#include "engine/core/big_integer.h"

namespace BigIntegerExtentions {

using engine::BigInteger;

/// "999", "1.23M", and after "T" the suffixes "AA", "AB" and so on.
std::string Format(const BigInteger& value);
/// In the largest unit alone: "2d", "59m".
std::string FormatTime(const BigInteger& value, bool inMilliseconds);
/// "1d 1h 01m 01s". A part that is left out is dropped, not carried into the others.
std::string FormatTimeLong(const BigInteger& value, bool inMilliseconds, bool days, bool hours, bool minutes,
                           bool seconds);

/// The value as a share of the length, to three digits and at most 1.
float Normalize(const BigInteger& value, const BigInteger& length);
/// Decimal digits; 1 for anything that is not positive.
int Length(const BigInteger& value);
BigInteger Abs(const BigInteger& value);

/// Both work in thousandths. Lerp clamps `t`.
BigInteger Lerp(const BigInteger& a, const BigInteger& b, float t);
BigInteger Multiply(const BigInteger& value, float factor);

} // namespace BigIntegerExtentions
