#pragma once

#include <optional>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"

/// A list of entries that a template fills, turned into a map on first use. A repeated key makes that use throw.
template <class TKey, class TValue>
class InspectorDictionary {
public:
    struct Pair {
        TKey Key;
        TValue Value;
    };

    std::vector<Pair> _values;

    InspectorDictionary() = default;
    InspectorDictionary(std::initializer_list<Pair> values) : _values(values) {}

    const engine::OrderedMap<TKey, TValue>& AsDictionary() const {
        if (_dictionary) return *_dictionary;
        engine::OrderedMap<TKey, TValue> built;
        for (const auto& [key, value] : _values) {
            if (!built.try_emplace(key, value).second) throw std::invalid_argument("The dictionary repeats a key");
        }
        return _dictionary.emplace(std::move(built));
    }

    /// Throws std::out_of_range for a missing key.
    const TValue& operator[](const TKey& key) const { return AsDictionary().at(key); }

private:
    mutable std::optional<engine::OrderedMap<TKey, TValue>> _dictionary;
};

/// The same, except that a repeated key is logged and its first entry wins.
template <class TKey, class TValue>
class SerializableReadOnlyDictionary {
public:
    struct Unit {
        TKey Key;
        TValue Value;
    };

    std::vector<Unit> _units;

    SerializableReadOnlyDictionary() = default;
    SerializableReadOnlyDictionary(std::initializer_list<Unit> units) : _units(units) {}

    const engine::OrderedMap<TKey, TValue>& Dictionary() const {
        if (_dictionary) return *_dictionary;
        _dictionary.emplace();
        for (const auto& [key, value] : _units) {
            if (!_dictionary->try_emplace(key, value).second) engine::Console::Error("Duplicate key " + TextOf(key));
        }
        return *_dictionary;
    }

    operator const engine::OrderedMap<TKey, TValue>&() const { return Dictionary(); }

private:
    static std::string TextOf(const TKey& key) {
        if constexpr (std::convertible_to<TKey, engine::FormatArg>) {
            return engine::ToText(key);
        } else {
            return engine::ToText(static_cast<int64_t>(key));
        }
    }

    mutable std::optional<engine::OrderedMap<TKey, TValue>> _dictionary;
};
