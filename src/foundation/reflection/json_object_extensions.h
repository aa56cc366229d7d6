#pragma once

#include <span>
#include <vector>

#include "engine/core/json_mapping.h"

/// Tells which record an untagged JSON object holds, by its keys. Case matters.
namespace JsonObjectExtensions {

template <engine::JsonRecord T>
std::span<const std::string_view> GetFields() {
    static const auto fields = [] {
        std::vector<std::string_view> keys;
        engine::ForEachJsonField<T>([&](std::string_view key, auto) { keys.push_back(key); });
        return keys;
    }();
    return fields;
}

/// An object that has any keys at all, and every one of these.
bool CanCast(const engine::Json& object, std::span<const std::string_view> fields);

template <engine::JsonRecord T>
bool CanCast(const engine::Json& object) {
    return CanCast(object, GetFields<T>());
}

/// Exactly the record's keys.
template <engine::JsonRecord T>
bool Is(const engine::Json& object) {
    return CanCast<T>(object) && object.Fields().size() == GetFields<T>().size();
}

} // namespace JsonObjectExtensions
