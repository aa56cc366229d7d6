#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An integer of any size. Values that fit 64 bits cost no allocation.
class BigInteger {
public:
    BigInteger() = default;
    template <std::integral Integer>
        requires(std::is_signed_v<Integer> || sizeof(Integer) < sizeof(int64_t))
    BigInteger(Integer value) : _small(value) {}

    /// Drops the fraction. Throws FormatError for infinity and not-a-number.
    static BigInteger FromDouble(double value);
    /// Decimal digits with an optional minus sign.
    static std::optional<BigInteger> Parse(std::string_view text);
    static BigInteger Pow(const BigInteger& base, unsigned exponent);

    std::string ToString() const;
    /// Infinity when it is too large.
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    /// These two saturate.
    int64_t ToInt64() const;
    int ToInt() const;
    int Sign() const;
    BigInteger Abs() const { return Sign() < 0 ? -*this : *this; }
    double Log10() const;

    BigInteger operator-() const { return BigInteger() - *this; }
    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    /// Division truncates towards zero; dividing by zero throws.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b);
    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }
    BigInteger& operator%=(const BigInteger& other) { return *this = *this % other; }

    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return std::is_eq(a <=> b); }
    friend std::ostream& operator<<(std::ostream& stream, const BigInteger& value);

private:
    struct Wide;
    static BigInteger Narrow(Wide wide);
    Wide Widen() const;

    int64_t _small = 0;
    /// Set only when the value does not fit `_small`.
    std::shared_ptr<const Wide> _wide;
};

} // namespace engine
