#pragma once

#include <string>
#include <vector>

#include "engine/core/json_mapping.h"

/// Reads what the server sends when one of its records may be wrong. Each row of a list of records is read on its own,
/// in a list that is the whole value or one of its members, and a row that cannot be read is left out and named, so one
/// wrong record costs only itself. Within a row, and everywhere else, the reading is FromJson's, and throws as it does.
namespace ReadableRows {

/// A row that was left out.
struct LeftOut {
    /// As "quests, row 2", or "row 2" in a list that is the whole value.
    std::string place;
    std::string why;
};

namespace detail {

template <class T>
concept Row = engine::JsonRecord<T> || requires(const engine::Json& json) { T::FromJson(json); };

template <class T>
concept Rows = std::ranges::range<T> && !engine::detail::Dictionary<T> && requires { typename T::value_type; } &&
               Row<typename T::value_type>;

template <class T>
concept OptionalRows =
    engine::detail::Nullable<T> && requires { typename T::value_type; } && Rows<typename T::value_type>;

inline std::string Place(std::string_view list, size_t row) {
    const std::string place = "row " + std::to_string(row);
    return list.empty() ? place : std::string(list) + ", " + place;
}

template <Rows List>
void ReadRows(const engine::Json& json, List& list, std::string_view name, std::vector<LeftOut>& leftOut) {
    list.clear();
    if (json.IsNull()) return;
    size_t row = 0;
    for (const engine::Json& item : json.Items()) {
        ++row;
        try {
            list.insert(list.end(), engine::FromJson<typename List::value_type>(item));
        } catch (const std::exception& error) {
            leftOut.push_back({Place(name, row), error.what()});
        }
    }
}

template <class T>
void ReadList(const engine::Json& json, T& value, std::string_view name, std::vector<LeftOut>& leftOut) {
    if constexpr (Rows<T>) {
        ReadRows(json, value, name, leftOut);
    } else if (json.IsNull()) {
        value.reset();
    } else {
        value.emplace();
        ReadRows(json, *value, name, leftOut);
    }
}

} // namespace detail

/// What could be read; `leftOut` gains a line for each row that could not.
template <class T>
T Read(const engine::Json& json, std::vector<LeftOut>& leftOut) {
    T value{};
    if constexpr (detail::Rows<T> || detail::OptionalRows<T>) {
        detail::ReadList(json, value, "", leftOut);
    } else if constexpr (engine::JsonRecord<T> && !requires { T::FromJson(json); }) {
        if (json.IsNull()) return value;
        static_cast<void>(json.Fields());
        engine::ForEachJsonField<T>([&](std::string_view key, auto member) {
            using Member = std::remove_reference_t<decltype(value.*member)>;
            if constexpr (detail::Rows<Member> || detail::OptionalRows<Member>) {
                if (const engine::Json* found = json.FindIgnoringCase(key)) {
                    try {
                        detail::ReadList(*found, value.*member, key, leftOut);
                    } catch (const engine::JsonError& error) {
                        engine::detail::RethrowWithin(key, error);
                    }
                }
            } else {
                engine::detail::ReadMember(json, key, value.*member);
            }
        });
    } else {
        engine::ReadJson(json, value);
    }
    return value;
}

} // namespace ReadableRows
