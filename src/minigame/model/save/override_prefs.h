#pragma once

#include "engine/prelude.h"

namespace Emberfold {

template <class T = void>
class OverridePrefs;

/// The synced save: one map of entries, which is uploaded whole and replaced whole by the server's copy.
/// Changes show at once, and are written out when the frame ends.
template <>
class OverridePrefs<void> {
public:
    using Map = OrderedMap<std::string, Json>;

    /// Held while the game writes what time alone has moved, or its own bookkeeping: such a write is no change of the
    /// player's, so it does not make this device's copy of the save the newer one.
    class ClockWork {
    public:
        ClockWork();
        ~ClockWork();
        ClockWork(const ClockWork&) = delete;
        ClockWork& operator=(const ClockWork&) = delete;

        /// Whether a write now would be the clock's.
        static bool Running();
    };

    static Signal<>& Changed();
    /// The whole map has been replaced.
    static Signal<>& Overridden();
    static void Override(Map entries);
    static const Map& Collect();
    /// Writes any changes to the device now.
    static void Flush();

    explicit OverridePrefs(std::string key) : _key(std::move(key)) {}

    /// Null when there is no such entry.
    const Json* TryGetValue() const;
    void SetValue(Json entry) const;

protected:
    void ReportMalformed(const engine::JsonError& error) const;

private:
    std::string _key;
};

/// A typed entry of the synced save. Handles are cheap, and several may name one key.
template <class T>
class OverridePrefs : public OverridePrefs<> {
public:
    explicit OverridePrefs(std::string key, T defaultValue = {})
        : OverridePrefs<>(std::move(key)), _default(std::move(defaultValue)) {}
    static OverridePrefs Get(std::string key, T defaultValue = {}) {
        return OverridePrefs(std::move(key), std::move(defaultValue));
    }

    /// A copy: write it back after changing it. A malformed entry is logged and reads as the default.
    T Value() const {
        const Json* entry = TryGetValue();
        if (!entry) return _default;
        try {
            return FromJson<Container>(*entry).Value;
        } catch (const engine::JsonError& error) {
            ReportMalformed(error);
            return _default;
        }
    }

    void SetValue(T value) const { OverridePrefs<>::SetValue(ToJson(Container{std::move(value)})); }

private:
    struct Container {
        T Value{};
        JSON_FIELDS(Container, Value)
    };

    T _default;
};

} // namespace Emberfold
