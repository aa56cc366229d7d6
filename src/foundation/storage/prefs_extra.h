#pragma once

#include "engine/core/json_mapping.h"
#include "engine/platform/preferences.h"
#include "engine/platform/system_language.h"
#include "foundation/reflection/readable_rows.h"

/// Beside a record or enumeration that is stored, at namespace scope, gives the name that its keys contain:
/// `STORED_TYPE_NAME(ReplacebleDeviceId::Data, "Data");`. Changing it loses what players have stored.
#define STORED_TYPE_NAME(Type, name)                                                 \
    [[maybe_unused]] constexpr std::string_view StoredTypeName(const Type* const*) { \
        return name;                                                                 \
    }                                                                                \
    static_assert(true)

namespace engine {
STORED_TYPE_NAME(SystemLanguage, "SystemLanguage");
STORED_TYPE_NAME(BigInteger, "BigInteger");
} // namespace engine

/// Any value as JSON text in the preferences, under a key that includes its type's name.
namespace PrefsExtra {

STORED_TYPE_NAME(bool, "Boolean");
STORED_TYPE_NAME(int32_t, "Int32");
STORED_TYPE_NAME(int64_t, "Int64");
STORED_TYPE_NAME(float, "Single");
STORED_TYPE_NAME(double, "Double");
STORED_TYPE_NAME(std::string, "String");

template <class T>
constexpr std::string_view TypeName() {
    constexpr const T* const* kTag = nullptr;
    if constexpr (requires { StoredTypeName(kTag); }) {
        return StoredTypeName(kTag);
    } else if constexpr (engine::detail::Nullable<T>) {
        return TypeName<std::remove_cvref_t<decltype(*std::declval<T>())>>();
    } else {
        static_assert(std::ranges::range<T>, "Name this type with STORED_TYPE_NAME");
        return engine::detail::Dictionary<T> ? "Dictionary" : "List";
    }
}

std::string ComposeKey(std::string_view key, std::string_view typeName);

/// "MusicVolume_Single_Extra69".
template <class T>
std::string GetTrueKey(std::string_view key) {
    return ComposeKey(key, TypeName<T>());
}

template <class T>
bool HasKey(std::string_view key) {
    return engine::Preferences::HasKey(GetTrueKey<T>(key));
}

void NameLeftOut(std::string_view trueKey, const std::vector<ReadableRows::LeftOut>& leftOut);

/// The fallback stands in for an entry that is missing or cannot be read. A row of a stored list of records that
/// cannot be read is left out and named in the log, so that it costs only itself.
template <class T>
T GetObject(std::string_view key, T fallback = {}) {
    const std::string trueKey = GetTrueKey<T>(key);
    const std::string text = engine::Preferences::GetString(trueKey);
    if (text.empty()) return fallback;
    std::vector<ReadableRows::LeftOut> leftOut;
    try {
        const auto json = engine::Json::Parse(text);
        if (json.IsNull() && !engine::detail::Nullable<T>) return fallback;
        T value = ReadableRows::Read<T>(json, leftOut);
        NameLeftOut(trueKey, leftOut);
        return value;
    } catch (const std::exception&) {
        return fallback;
    }
}

template <class T>
void SetObject(std::string_view key, const T& value) {
    engine::Preferences::SetString(GetTrueKey<T>(key), engine::ToJson(value).Dump());
}

} // namespace PrefsExtra
