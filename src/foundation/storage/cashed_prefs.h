#pragma once

#include "foundation/storage/prefs_extra.h"

namespace PrefsExtra {

/// Whether writing `next` over `held` would change nothing. Records compare member by member and texts by content. A
/// list counts as a new one even with the same items, since an edited copy must reach the store, and a missing value
/// is never the same as anything.
template <class T>
bool SameValue(const T& held, const T& next) {
    if constexpr (engine::JsonRecord<T>) {
        bool same = true;
        engine::ForEachJsonField<T>(
            [&](std::string_view, auto member) { same = same && SameValue(held.*member, next.*member); });
        return same;
    } else if constexpr (engine::detail::Nullable<T>) {
        return held && next && SameValue(*held, *next);
    } else if constexpr (std::ranges::range<T> && !std::convertible_to<T, std::string_view>) {
        return false;
    } else if constexpr (std::equality_comparable<T>) {
        return held == next;
    } else {
        return false;
    }
}

} // namespace PrefsExtra

/// A stored value that one owner reads and writes. It touches the store only when first used.
template <class T>
class CashedPrefs {
public:
    explicit CashedPrefs(std::string key, T defaultValue = {})
        : _key(std::move(key)), _defaultValue(std::move(defaultValue)) {}

    /// The default while the entry is missing or cannot be read.
    const T& Value() const {
        if (!std::exchange(_loaded, true)) _value = PrefsExtra::GetObject(_key, _defaultValue);
        return _value;
    }

    /// Writing the value held does nothing, so a missing entry stays missing. An entry not yet read is read first, so
    /// that the comparison is with what the store holds.
    void SetValue(T value) {
        if (PrefsExtra::SameValue(Value(), value)) return;
        PrefsExtra::SetObject(_key, value);
        _value = std::move(value);
    }

private:
    std::string _key;
    mutable bool _loaded = false;
    mutable T _value{};
    T _defaultValue;
};
