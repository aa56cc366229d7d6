#pragma once

#include <optional>
#include <utility>

#include "engine/core/json_mapping.h"

namespace KeyValuePairExtentions {

template <class TKey, class TValue>
std::pair<TKey, TValue> Pair(TKey key, TValue value) {
    return {std::move(key), std::move(value)};
}

/// With the value in untyped form. An enumeration is held by its member's name.
template <class TValue>
engine::Json::Member PairAsObj(std::string key, const TValue& value) {
    if constexpr (engine::NamedEnum<TValue>) {
        return {std::move(key), engine::EnumName(value)};
    } else {
        return {std::move(key), engine::ToJson(value)};
    }
}

} // namespace KeyValuePairExtentions

namespace NullableExtentions {

template <class T>
bool Empty(const std::optional<T>& value) {
    return !value.has_value();
}

} // namespace NullableExtentions
