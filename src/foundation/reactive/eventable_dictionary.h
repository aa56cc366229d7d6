/*
 * Maps keys to shared, watchable units and raises an event when a key appears or disappears.
 * Readers use the const interface, while the derived class writes through UpdateUnit and
 * DestroyUnit, on which its bulk operations are built. A new value for a key already listed goes
 * into the existing unit, so whoever holds that unit sees it. ValueContainer listens to both
 * dictionary events and keeps its own copy of the value one key was created with.
 */
#pragma once

#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/reactive/updatable.h"

// An observable map in insertion order. To nest one, hold it by pointer:
//
//     using Queues = EventableDictionary<int, QueueOrder>;
//     EventableDictionary<int, std::shared_ptr<const IEventableDictionary<int, QueueOrder>>> _orders;
namespace Core::Managers {

template <class TKey, class TValue>
struct Pair {
    TKey Key;
    TValue Value;
};
template <class TKey, class TValue>
using IPair = const Pair<TKey, TValue>;

template <class TKey, class TValue>
class IEventableDictionary {
public:
    using Entry = Pair<TKey, UnitPtr<TValue>>;

    const IEvent<Entry>& UnitCreated() const { return _unitCreated; }
    /// Raised when the key is already gone.
    const IEvent<Entry>& UnitDestroyed() const { return _unitDestroyed; }

    /// Throws std::out_of_range for a missing key.
    UnitPtr<TValue> Item(const TKey& key) const { return _collection.at(key); }
    UnitPtr<TValue> operator[](const TKey& key) const { return Item(key); }
    bool ContainsKey(const TKey& key) const { return _collection.contains(key); }

    // The list is a copy but the units in it are shared, so later updates show through it.
    std::vector<Entry> Values() const {
        std::vector<Entry> entries;
        for (const auto& [key, unit] : _collection) entries.push_back({key, unit});
        return entries;
    }

protected:
    IEventableDictionary() = default;
    // Protected and not virtual, so a dictionary cannot be deleted through a pointer to this
    // interface.
    ~IEventableDictionary() = default;

    Event<Entry> _unitCreated;
    Event<Entry> _unitDestroyed;
    // The units are stored writable, and handing them out as UnitPtr makes them read-only.
    engine::OrderedMap<TKey, std::shared_ptr<Updatable<TValue>>> _collection;
};

template <class TKey, class TValue>
class EventableDictionary : public IEventableDictionary<TKey, TValue> {
public:
    /// For a key that is present, only the unit's own observers hear of it.
    void UpdateUnit(const TKey& key, TValue value) {
        // The temporary copy of the pointer keeps the unit alive until Update returns, even if one
        // of its observers removes this key meanwhile.
        if (this->ContainsKey(key)) return std::shared_ptr(_collection.at(key))->Update(std::move(value));
        const auto unit = std::make_shared<Updatable<TValue>>(std::move(value));
        // Listed before the event is raised, so a handler that looks up the key finds the unit.
        _collection.try_emplace(key, unit);
        this->_unitCreated.Update({key, unit});
    }

    // The key is taken by value because the event still needs it after the erase, when a reference
    // to the map's own key could dangle.
    void DestroyUnit(TKey key) {
        if (!this->ContainsKey(key)) return;
        // Holds the unit past the erase, so that the event can still deliver its last value.
        const UnitPtr<TValue> unit = this->Item(key);
        _collection.erase(key);
        this->_unitDestroyed.Update({key, unit});
    }

    void DestroyAll() { UpdateAndDestroyUnused({}); }

    /// Makes the dictionary hold exactly these keys.
    void UpdateAndDestroyUnused(const std::vector<std::pair<TKey, TValue>>& entries) {
        // With keys 1 and 2 held and entries for 2 and 3, 2 is updated, 3 is created and then 1 is
        // destroyed. A key listed twice ends with its later value.
        std::unordered_set<TKey> seen;
        for (const auto& [key, value] : entries) {
            UpdateUnit(key, value);
            seen.insert(key);
        }
        // Values returns a copy, so DestroyUnit can erase from the map while this loop runs.
        for (const auto& entry : this->Values()) {
            if (!seen.contains(entry.Key)) DestroyUnit(entry.Key);
        }
    }

private:
    using IEventableDictionary<TKey, TValue>::_collection;
};

/// Follows the creation and destruction of one key from now on; neither what is there already nor later updates.
template <class TKey, class TValue>
class ValueContainer : public engine::IDisposable {
public:
    ValueContainer(const IEventableDictionary<TKey, TValue>& dictionary, TKey key) : _key(std::move(key)) {
        _subs.push_back(dictionary.UnitCreated().Subscribe([this](const Entry& entry) {
            if (entry.Key == _key) Hold(true, entry.Value->Current());
        }));
        _subs.push_back(dictionary.UnitDestroyed().Subscribe([this](const Entry& entry) {
            if (entry.Key == _key) Hold(false, {});
        }));
    }
    // The handlers capture this, so a copied or moved container would leave them writing to the
    // old object.
    ValueContainer(const ValueContainer&) = delete;
    ~ValueContainer() override { _subs.TryDispose(); }

    bool Exists() const { return _exists; }
    const TValue& Value() const { return _value; }
    // Exists and Value keep what they last held.
    void Dispose() override { _subs.TryDispose(); }

private:
    using Entry = typename IEventableDictionary<TKey, TValue>::Entry;

    // Destruction passes a default value, so only Exists tells a missing key from one that holds
    // the default.
    void Hold(bool exists, TValue value) {
        _exists = exists;
        _value = std::move(value);
    }

    Subscriptions _subs;
    TKey _key;
    bool _exists = false;
    TValue _value{};
};

namespace IEventableDictionaryExtentions {

template <class TKey, class TValue>
ValueContainer<TKey, TValue> CreateContainer(const IEventableDictionary<TKey, TValue>& dictionary, TKey key) {
    // Built directly in the caller's object, as the type can be neither copied nor moved.
    return {dictionary, std::move(key)};
}

} // namespace IEventableDictionaryExtentions
} // namespace Core::Managers

using Core::Managers::EventableDictionary, Core::Managers::IEventableDictionary;
