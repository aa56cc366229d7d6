#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text.h"

namespace engine {

/// An enumeration listed with BOOST_DESCRIBE_ENUM, or with BOOST_DESCRIBE_NESTED_ENUM inside a class.
template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

/// In declaration order.
template <NamedEnum E>
const std::vector<EnumMember<E>>& EnumMembers() {
    static const auto members = [] {
        std::vector<EnumMember<E>> list;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
            [&](auto member) { list.push_back({member.value, member.name}); });
        return list;
    }();
    return members;
}

/// The member's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& member : EnumMembers<E>()) {
        if (member.value == value) return std::string(member.name);
    }
    return std::to_string(static_cast<int64_t>(value));
}

/// Ignores case.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& member : EnumMembers<E>()) {
        if (EqualIgnoringCase(member.name, name)) return member.value;
    }
    return std::nullopt;
}

} // namespace engine
