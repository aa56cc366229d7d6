#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/big_integer.h"
#include "engine/core/errors.h"

namespace engine {

/// Malformed JSON, or a value of another kind than the one asked for.
struct JsonError : FormatError {
    using FormatError::FormatError;
};

/// A JSON value. Objects keep their members in insertion order, and numbers keep their text, so that integers of any
/// length survive a round trip. See json_mapping.h for records.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    static constexpr size_t kMaxDepth = 64;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(std::same_as<bool> auto value) : _value(value) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Json(Integer value) {
        if (std::in_range<int64_t>(value)) {
            _value = static_cast<int64_t>(value);
        } else {
            _value = Number{std::to_string(value)};
        }
    }
    /// Written in the shortest form that reads back the same, with ".0" when whole.
    Json(float value);
    Json(double value);
    Json(const BigInteger& value);
    Json(std::string text) : _value(std::move(text)) {}
    Json(std::string_view text) : _value(std::string(text)) {}
    Json(const char* text) : _value(std::string(text)) {}

    static Json MakeArray(Array items = {});
    static Json MakeObject(Members members = {});
    /// Throws JsonError for malformed or over-deep text and for invalid UTF-8.
    static Json Parse(std::string_view text);

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsNumber() const { return std::holds_alternative<int64_t>(_value) || std::holds_alternative<Number>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Members>(_value); }

    // Each throws JsonError when the value is of another kind. Numbers may come as text, and text as a number.
    bool AsBool() const;
    /// "3.0" and "1e3" are whole; "3.5" is an error.
    int64_t AsInt64() const;
    BigInteger AsBigInteger() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& Items() const;
    Array& Items();
    const Members& Fields() const;
    Members& Fields();

    /// The member with exactly this key; null when there is none or this is no object.
    const Json* Find(std::string_view key) const;
    /// The same, then ignoring case.
    const Json* FindIgnoringCase(std::string_view key) const;
    Json* FindIgnoringCase(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// The member with exactly this key, or a JSON null.
    const Json& operator[](std::string_view key) const;

    /// Replaces or appends a member; a null becomes an object first.
    Json& Set(std::string_view key, Json value);
    void Erase(std::string_view key);
    /// A null becomes an array first.
    void Append(Json item);

    /// Without any white space.
    std::string Dump() const;
    /// Indented by two spaces, for files that people edit.
    std::string Pretty() const;

    bool operator==(const Json& other) const;
    friend std::ostream& operator<<(std::ostream& stream, const Json& value);

private:
    friend class JsonBuilder;
    friend class JsonWriter;

    /// A number as it was written, for those that a 64-bit integer cannot say exactly: fractions, exponents, huge
    /// integers and "-0".
    struct Number {
        std::string text;
        bool operator==(const Number&) const = default;
    };

    [[noreturn]] void ThrowExpected(std::string_view kind) const;
    /// Without changing the value.
    std::string NumberText() const;

    // Nearly every number that travels is an integer, so integers keep no text until somebody reads them as text.
    // Doing so turns one into a Number in place, which is why this is mutable; the value stays the same.
    mutable std::variant<std::monostate, bool, int64_t, Number, std::string, Array, Members> _value;
};

} // namespace engine
