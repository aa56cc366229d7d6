#include "engine/core/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

#include "engine/core/format.h"
#include "engine/core/text.h"

namespace engine {
namespace {

template <std::floating_point Real>
std::string RealText(Real value) {
    char text[48];
    const bool plain = value == 0 || (std::abs(value) >= 1e-5 && std::abs(value) < 1e15);
    const auto style = plain ? std::chars_format::fixed : std::chars_format::scientific;
    std::string result(text, std::to_chars(text, std::end(text), value, style).ptr);
    return result.find_first_of(".e") == result.npos ? result + ".0" : result;
}

} // namespace

class JsonWriter {
public:
    explicit JsonWriter(bool pretty) : _pretty(pretty) {}

    std::string Text(const Json& value) && {
        Write(value);
        return std::move(_text);
    }

private:
    void Write(const Json& value) {
        std::visit([this](const auto& content) { Write(content); }, value._value);
    }
    void Write(std::monostate) { _text += "null"; }
    void Write(bool value) { _text += value ? "true" : "false"; }
    void Write(int64_t integer) {
        char digits[24];
        _text.append(digits, std::to_chars(digits, std::end(digits), integer).ptr);
    }
    void Write(const Json::Number& number) { _text += number.text; }
    void Write(const Json::Array& items) { WriteList('[', items, ']'); }
    void Write(const Json::Members& members) { WriteList('{', members, '}'); }

    void Write(const Json::Member& member) {
        Write(member.first);
        _text += _pretty ? ": " : ":";
        Write(member.second);
    }

    void Write(const std::string& text) {
        if (!IsValidUtf8(text)) return Write(EncodeUtf8(DecodeUtf8(text)));
        constexpr std::string_view kSpecial = "\"\\\b\f\n\r\t", kEscapes = "\"\\bfnrt", kHex = "0123456789abcdef";
        _text += '"';
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 && c != '"' && c != '\\') {
                _text += c;
            } else if (const size_t special = kSpecial.find(c); special != kSpecial.npos) {
                _text += {'\\', kEscapes[special]};
            } else {
                _text += {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 15]};
            }
        }
        _text += '"';
    }

    template <class List>
    void WriteList(char open, const List& list, char close) {
        _text += open;
        ++_depth;
        for (const auto& element : list) {
            if (&element != list.data()) _text += ',';
            BreakLine();
            Write(element);
        }
        --_depth;
        if (!list.empty()) BreakLine();
        _text += close;
    }

    void BreakLine() {
        if (_pretty) _text.append("\n").append(2 * _depth, ' ');
    }

    bool _pretty;
    size_t _depth = 0;
    std::string _text;
};

// JSON has no numbers for infinity and not-a-number; they travel as text.
Json::Json(float value) : Json(ToText(value)) {
    if (std::isfinite(value)) _value = Number{RealText(value)};
}

Json::Json(double value) : Json(ToText(value)) {
    if (std::isfinite(value)) _value = Number{RealText(value)};
}

Json::Json(const BigInteger& value) {
    if (value == value.ToInt64()) {
        _value = value.ToInt64();
    } else {
        _value = Number{value.ToString()};
    }
}

Json Json::MakeArray(Array items) {
    Json result;
    result._value = std::move(items);
    return result;
}

Json Json::MakeObject(Members members) {
    Json result;
    result._value = std::move(members);
    return result;
}

void Json::ThrowExpected(std::string_view kind) const {
    // The value itself stays out of the message: it may be a credential.
    constexpr std::string_view kKinds[] = {"null",   "a boolean", "a number", "a number",
                                           "a text", "a list",    "an object"};
    throw JsonError(Format("Expected {0} but found {1}", kind, kKinds[_value.index()]));
}

bool Json::AsBool() const {
    if (const auto* value = std::get_if<bool>(&_value)) return *value;
    if (const auto* integer = std::get_if<int64_t>(&_value)) return *integer != 0;
    if (IsNumber()) return AsDouble() != 0;
    ThrowExpected("a boolean");
}

int64_t Json::AsInt64() const {
    if (const auto* integer = std::get_if<int64_t>(&_value)) return *integer;
    const BigInteger value = AsBigInteger();
    if (value != value.ToInt64()) ThrowExpected("a 64-bit integer");
    return value.ToInt64();
}

BigInteger Json::AsBigInteger() const {
    if (const auto* integer = std::get_if<int64_t>(&_value)) return *integer;
    if (!IsNumber() && !IsString()) ThrowExpected("an integer");
    if (auto exact = BigInteger::Parse(AsString())) return *std::move(exact);
    const double value = AsDouble();
    if (!std::isfinite(value) || value != std::trunc(value)) ThrowExpected("an integer");
    return BigInteger::FromDouble(value);
}

float Json::AsFloat() const {
    if (const auto* integer = std::get_if<int64_t>(&_value)) return static_cast<float>(*integer);
    const auto value = IsNumber() ? ParseNumber<float>(AsString()) : std::nullopt;
    return value ? *value : static_cast<float>(AsDouble());
}

double Json::AsDouble() const {
    if (const auto* integer = std::get_if<int64_t>(&_value)) return static_cast<double>(*integer);
    const auto value = IsNumber() || IsString() ? ParseNumber<double>(AsString()) : std::nullopt;
    if (!value) ThrowExpected("a number in range");
    return *value;
}

const std::string& Json::AsString() const {
    if (const auto* text = std::get_if<std::string>(&_value)) return *text;
    if (std::holds_alternative<int64_t>(_value)) _value = Number{NumberText()};
    if (const auto* number = std::get_if<Number>(&_value)) return number->text;
    ThrowExpected("a text");
}

std::string Json::NumberText() const {
    if (const auto* integer = std::get_if<int64_t>(&_value)) return std::to_string(*integer);
    return std::get<Number>(_value).text;
}

const Json::Array& Json::Items() const {
    if (!IsArray()) ThrowExpected("a list");
    return std::get<Array>(_value);
}

Json::Array& Json::Items() {
    return const_cast<Array&>(std::as_const(*this).Items());
}

const Json::Members& Json::Fields() const {
    if (!IsObject()) ThrowExpected("an object");
    return std::get<Members>(_value);
}

Json::Members& Json::Fields() {
    return const_cast<Members&>(std::as_const(*this).Fields());
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    const auto member = std::ranges::find(Fields(), key, &Member::first);
    return member == Fields().end() ? nullptr : &member->second;
}

const Json* Json::FindIgnoringCase(std::string_view key) const {
    if (const Json* exact = Find(key); exact || !IsObject()) return exact;
    const auto member =
        std::ranges::find_if(Fields(), [&](const Member& m) { return EqualIgnoringCase(m.first, key); });
    return member == Fields().end() ? nullptr : &member->second;
}

Json* Json::FindIgnoringCase(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).FindIgnoringCase(key));
}

const Json& Json::operator[](std::string_view key) const {
    static const Json kNull;
    const Json* member = Find(key);
    return member ? *member : kNull;
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) _value = Members();
    if (const auto member = std::ranges::find(Fields(), key, &Member::first); member != Fields().end()) {
        member->second = std::move(value);
    } else {
        Fields().emplace_back(key, std::move(value));
    }
    return *this;
}

void Json::Erase(std::string_view key) {
    std::erase_if(Fields(), [&](const Member& member) { return member.first == key; });
}

void Json::Append(Json item) {
    if (IsNull()) _value = Array();
    Items().push_back(std::move(item));
}

std::string Json::Dump() const {
    return JsonWriter(false).Text(*this);
}

std::string Json::Pretty() const {
    return JsonWriter(true).Text(*this);
}

bool Json::operator==(const Json& other) const {
    // The same number may be held either way, and equal numbers are those written alike.
    if (IsNumber() && other.IsNumber()) return NumberText() == other.NumberText();
    return _value == other._value;
}

std::ostream& operator<<(std::ostream& stream, const Json& value) {
    return stream << value.Dump();
}

} // namespace engine
