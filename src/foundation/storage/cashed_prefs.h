#pragma once

#include "foundation/storage/prefs_extra.h"

/// A stored value that one owner reads and writes. It touches the store only when first used.
template <class T>
class CashedPrefs {
public:
    explicit CashedPrefs(std::string key, T defaultValue = {})
        : _key(std::move(key)), _value(std::move(defaultValue)) {}

    /// The default while the entry is missing or cannot be read.
    const T& Value() const {
        if (!std::exchange(_loaded, true)) _value = PrefsExtra::GetObject(_key, _value);
        return _value;
    }

    /// The store itself skips a write that changes nothing.
    void SetValue(T value) {
        PrefsExtra::SetObject(_key, value);
        _value = std::move(value);
        _loaded = true;
    }

private:
    std::string _key;
    mutable bool _loaded = false;
    mutable T _value;
};
