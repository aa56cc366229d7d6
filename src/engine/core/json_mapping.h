#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <ranges>
#include <span>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

/// Inside a record, lists the members that travel as JSON, keyed by their own names. A record whose keys differ adds
/// `static std::string_view JsonKey(std::string_view member)`; one of another shape has `Json ToJson() const` and
/// `static T FromJson(const Json&)` instead.
#define JSON_FIELDS(Record, ...) BOOST_DESCRIBE_CLASS(Record, (), (__VA_ARGS__), (), ())
/// The same for a record that extends another; the base's members come first.
#define JSON_FIELDS_EXTENDING(Record, Base, ...) BOOST_DESCRIBE_CLASS(Record, (Base), (__VA_ARGS__), (), ())

// Keys match exactly, then ignoring case; unknown keys are ignored; a missing or null value leaves the default.
// Wrap a member in std::optional to tell an absent list from an empty one.
//
// Enumerations are written as integers and read from integers or names. One that travels as text declares, beside
// itself, `std::span<const EnumMember<E>> WireNames(E)`.
namespace engine {

template <class T>
Json ToJson(const T& value);
template <class T>
void ReadJson(const Json& json, T& value);

/// Throws JsonError, which names the path to the offending member.
template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

template <class T>
concept JsonRecord = boost::describe::has_describe_members<T>::value;

/// Calls `visit(key, pointerToMember)` for each member in order.
template <JsonRecord T, class Visitor>
void ForEachJsonField(Visitor visit) {
    using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        if constexpr (requires { T::JsonKey(""); }) {
            visit(std::string_view(T::JsonKey(member.name)), member.pointer);
        } else {
            visit(std::string_view(member.name), member.pointer);
        }
    });
}

namespace detail {

template <class T>
concept Nullable = requires(T value) {
    *value;
    value.reset();
};
template <class T>
concept Dictionary = requires { typename T::mapped_type; };
template <class T>
concept GlmVector = requires { T::length(); } && requires(T value) { value.x; };
template <class E>
concept TextEnum = requires(E value) { WireNames(value); };

[[noreturn]] void RethrowWithin(std::string_view place, const JsonError& error);

template <class T>
void ReadMember(const Json& object, std::string_view key, T& member) {
    try {
        if (const Json* json = object.FindIgnoringCase(key)) ReadJson(*json, member);
    } catch (const JsonError& error) {
        RethrowWithin(key, error);
    }
}

template <std::integral Integer>
Integer ReadInteger(const Json& json) {
    const int64_t value = json.AsInt64();
    if (!std::in_range<Integer>(value)) throw JsonError("The integer is out of range");
    return static_cast<Integer>(value);
}

template <class E>
E ReadEnum(const Json& json) {
    if constexpr (TextEnum<E>) {
        for (const auto& member : WireNames(E{})) {
            if (EqualIgnoringCase(member.name, json.AsString())) return member.value;
        }
    }
    if constexpr (NamedEnum<E>) {
        if (const auto named = ParseEnum<E>(json.AsString())) return *named;
    }
    return static_cast<E>(ReadInteger<std::underlying_type_t<E>>(json));
}

template <class E>
Json WriteEnum(E value) {
    if constexpr (TextEnum<E>) {
        for (const auto& member : WireNames(value)) {
            if (member.value == value) return member.name;
        }
    }
    return static_cast<int64_t>(value);
}

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (NamedEnum<Key> && !TextEnum<Key>) {
        return EnumName(key);
    } else {
        return ToJson(key).AsString();
    }
}

template <class List>
void ReadList(const Json& json, List& list) {
    list.clear();
    try {
        for (const Json& item : json.Items()) list.insert(list.end(), FromJson<typename List::value_type>(item));
    } catch (const JsonError& error) {
        RethrowWithin("row " + std::to_string(list.size() + 1), error);
    }
}

inline constexpr std::string_view kAxes[] = {"x", "y", "z", "w"};

} // namespace detail

/// Reads records from a table: the keys once, as a list of names, then a row of values in their order for each record.
/// Names are matched to members once for the whole table, as an object's keys would be, so that a row costs only the
/// reading of its values.
template <JsonRecord T>
class JsonRows {
public:
    explicit JsonRows(std::span<const std::string> names) {
        ForEachJsonField<T>([&](std::string_view key, auto) {
            auto column = std::ranges::find(names, key);
            if (column == names.end()) {
                column =
                    std::ranges::find_if(names, [&](const std::string& name) { return EqualIgnoringCase(name, key); });
            }
            _columns.push_back(column == names.end() ? kNone : static_cast<size_t>(column - names.begin()));
        });
    }

    /// The row holds a value for every name.
    T Read(const Json::Array& row) const {
        T value{};
        auto column = _columns.begin();
        ForEachJsonField<T>([&](std::string_view key, auto member) {
            if (const size_t index = *column++; index != kNone) {
                try {
                    ReadJson(row.at(index), value.*member);
                } catch (const JsonError& error) {
                    detail::RethrowWithin(key, error);
                }
            }
        });
        return value;
    }

private:
    static constexpr size_t kNone = SIZE_MAX;
    /// For each member in order, the column that holds it.
    std::vector<size_t> _columns;
};

template <class T>
Json ToJson(const T& value) {
    if constexpr (requires { value.ToJson(); }) {
        return value.ToJson();
    } else if constexpr (JsonRecord<T>) {
        Json::Members members;
        ForEachJsonField<T>(
            [&](std::string_view key, auto member) { members.emplace_back(key, ToJson(value.*member)); });
        return Json::MakeObject(std::move(members));
    } else if constexpr (std::is_enum_v<T>) {
        return detail::WriteEnum(value);
    } else if constexpr (std::convertible_to<T, Json>) {
        return value;
    } else if constexpr (std::same_as<T, Color>) {
        return value.ToHex();
    } else if constexpr (detail::Nullable<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (detail::GlmVector<T>) {
        Json object;
        for (int axis = 0; axis < T::length(); ++axis) object.Set(detail::kAxes[axis], value[axis]);
        return object;
    } else if constexpr (detail::Dictionary<T>) {
        Json::Members members;
        for (const auto& [key, item] : value) members.emplace_back(detail::KeyText(key), ToJson(item));
        return Json::MakeObject(std::move(members));
    } else {
        static_assert(std::ranges::range<T>, "List this record's members with JSON_FIELDS");
        Json::Array items;
        for (const auto& item : value) items.push_back(ToJson(item));
        return Json::MakeArray(std::move(items));
    }
}

template <class T>
void ReadJson(const Json& json, T& value) {
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if (json.IsNull()) {
        if constexpr (detail::Nullable<T>) value.reset();
    } else if constexpr (requires { T::FromJson(json); }) {
        value = T::FromJson(json);
    } else if constexpr (JsonRecord<T>) {
        static_cast<void>(json.Fields());
        ForEachJsonField<T>([&](std::string_view key, auto member) { detail::ReadMember(json, key, value.*member); });
    } else if constexpr (std::is_enum_v<T>) {
        value = detail::ReadEnum<T>(json);
    } else if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::integral<T>) {
        value = detail::ReadInteger<T>(json);
    } else if constexpr (std::same_as<T, float>) {
        value = json.AsFloat();
    } else if constexpr (std::same_as<T, double>) {
        value = json.AsDouble();
    } else if constexpr (std::same_as<T, BigInteger>) {
        value = json.AsBigInteger();
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.AsString();
    } else if constexpr (std::same_as<T, Color>) {
        const auto color = Color::Parse(json.AsString());
        if (!color) throw JsonError("Expected a colour such as #4cb85c");
        value = *color;
    } else if constexpr (requires { typename T::element_type; }) {
        using Element = std::remove_const_t<typename T::element_type>;
        value = std::make_shared<Element>(FromJson<Element>(json));
    } else if constexpr (detail::Nullable<T>) {
        value = FromJson<typename T::value_type>(json);
    } else if constexpr (detail::GlmVector<T>) {
        static_cast<void>(json.Fields());
        for (int axis = 0; axis < T::length(); ++axis) detail::ReadMember(json, detail::kAxes[axis], value[axis]);
    } else if constexpr (detail::Dictionary<T>) {
        value.clear();
        for (const auto& [key, item] : json.Fields()) ReadJson(item, value[FromJson<typename T::key_type>(key)]);
    } else {
        static_assert(std::ranges::range<T>, "List this record's members with JSON_FIELDS");
        detail::ReadList(json, value);
    }
}

} // namespace engine
