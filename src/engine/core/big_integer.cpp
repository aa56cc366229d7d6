/*
 * Numbers live in a plain 64-bit field as long as they fit, and in a shared, immutable Boost
 * integer otherwise. Operators try 64-bit arithmetic first and fall back to widening both sides,
 * computing, and passing the result to Narrow. Narrow returns to the small form whenever possible,
 * so each value has just one representation, and comparison, saturation and Log10 rely on that.
 */
#include "engine/core/big_integer.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <ostream>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace engine {

namespace mp = boost::multiprecision;
using Digits = mp::number<mp::cpp_int_backend<>, mp::et_off>;

struct BigInteger::Wide {
    Digits value;
};

// The one place that sets `_wide`. Results computed with Digits must come through here, or a small
// value could be held in wide form and compare wrongly.
BigInteger BigInteger::Narrow(Wide wide) {
    if (wide.value >= INT64_MIN && wide.value <= INT64_MAX) return wide.value.convert_to<int64_t>();
    BigInteger result;
    result._wide = std::make_shared<const Wide>(std::move(wide));
    return result;
}

BigInteger::Wide BigInteger::Widen() const {
    return _wide ? *_wide : Wide{_small};
}

BigInteger BigInteger::FromDouble(double value) {
    if (!std::isfinite(value)) throw FormatError("An integer cannot hold infinity or not-a-number");
    // The limit lies a little under the 64-bit maximum of about 9.22e18, so the cast cannot
    // overflow.
    return std::abs(value) < 9e18 ? static_cast<int64_t>(value) : Narrow({Digits(value)});
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    if (const auto small = ParseNumber<int64_t>(text)) return *small;

    // Reached when the text is not a 64-bit number: either it is too long or it is malformed. A
    // lone minus sign is rejected by the emptiness test.
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != text.npos) return std::nullopt;
    // A leading zero would be taken to mean octal.
    const Digits magnitude(std::string(text.substr(text.find_first_not_of('0'))));
    return Narrow({negative ? -magnitude : magnitude});
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned exponent) {
    return Narrow({mp::pow(base.Widen().value, exponent)});
}

std::string BigInteger::ToString() const {
    return _wide ? _wide->value.str() : std::to_string(_small);
}

double BigInteger::ToDouble() const {
    return _wide ? _wide->value.convert_to<double>() : static_cast<double>(_small);
}

int64_t BigInteger::ToInt64() const {
    // A wide value lies outside the 64-bit range by definition, so its sign alone decides which
    // limit applies.
    return !_wide ? _small : Sign() > 0 ? INT64_MAX : INT64_MIN;
}

int BigInteger::ToInt() const {
    return static_cast<int>(std::clamp<int64_t>(ToInt64(), INT32_MIN, INT32_MAX));
}

int BigInteger::Sign() const {
    return _wide ? _wide->value.sign() : (_small > 0) - (_small < 0);
}

double BigInteger::Log10() const {
    // A zero gives minus infinity and a negative value not-a-number, as std::log10 does.
    if (!_wide || Sign() < 0) return std::log10(ToDouble());
    // A wide value may exceed what a double can hold, so only its top 61 bits are converted and
    // the dropped ones are added back as a logarithm. For 2^2000, 1940 bits are dropped: 18.06 +
    // 584.00 = 602.06. The highest bit of a positive wide value is at least bit 63, so the
    // subtraction stays positive.
    const auto dropped = mp::msb(_wide->value) - 60;
    return std::log10((_wide->value >> dropped).convert_to<double>()) + static_cast<double>(dropped) * std::log10(2.0);
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    // The builtin reports overflow instead of wrapping silently; the sum is then computed again in
    // wide form.
    if (int64_t sum; !a._wide && !b._wide && !__builtin_add_overflow(a._small, b._small, &sum)) return sum;
    return BigInteger::Narrow({a.Widen().value + b.Widen().value});
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    if (int64_t rest; !a._wide && !b._wide && !__builtin_sub_overflow(a._small, b._small, &rest)) return rest;
    return BigInteger::Narrow({a.Widen().value - b.Widen().value});
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    if (int64_t product; !a._wide && !b._wide && !__builtin_mul_overflow(a._small, b._small, &product)) return product;
    return BigInteger::Narrow({a.Widen().value * b.Widen().value});
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    // Only positive divisors take the short way. That keeps out zero, for which Boost throws, and
    // -1, with which INT64_MIN would overflow.
    if (!a._wide && !b._wide && b._small > 0) return a._small / b._small;
    return BigInteger::Narrow({a.Widen().value / b.Widen().value});
}

BigInteger operator%(const BigInteger& a, const BigInteger& b) {
    // The remainder takes the sign of the dividend: -7 % 3 is -1.
    if (!a._wide && !b._wide && b._small > 0) return a._small % b._small;
    return BigInteger::Narrow({a.Widen().value % b.Widen().value});
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    if (a._wide && b._wide) return a._wide->value.compare(b._wide->value) <=> 0;
    // A wide value is beyond every small one, so its sign settles the order.
    if (a._wide) return a.Sign() <=> 0;
    if (b._wide) return 0 <=> b.Sign();
    return a._small <=> b._small;
}

std::ostream& operator<<(std::ostream& stream, const BigInteger& value) {
    return stream << value.ToString();
}

} // namespace engine
