/*
 * Keeps entries in a linked list, which fixes the iteration order, beside a hash index from key to
 * list position, which makes lookup fast. Insertion and removal change both containers, so the two
 * hold the same keys. List nodes do not move, so the stored iterators stay good while other
 * entries come and go.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace engine {

/// A hash map that iterates in insertion order. Erasing invalidates only the erased entry.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) try_emplace(key, value);
    }
    // The index holds iterators into its own map's list, so a memberwise copy would point into
    // `other`. Reinserting builds fresh ones in the same order.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) try_emplace(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // The by-value argument is already a finished copy, so self-assignment works. Swapped lists
    // keep their nodes, so the swapped index still matches.
    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    bool contains(const Key& key) const { return _index.contains(key); }
    iterator find(const Key& key) { return contains(key) ? _index.find(key)->second : end(); }
    const_iterator find(const Key& key) const { return contains(key) ? _index.find(key)->second : end(); }
    Value& at(const Key& key) { return _index.at(key)->second; }
    const Value& at(const Key& key) const { return _index.at(key)->second; }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        // An existing key keeps its value and place: inserting a, b, then a again still iterates
        // a, b.
        if (const auto found = _index.find(key); found != _index.end()) return {found->second, false};
        const auto entry = _entries.emplace(_entries.end(), std::piecewise_construct, std::forward_as_tuple(key),
                                            std::forward_as_tuple(std::forward<Args>(args)...));
        _index.emplace(key, entry);
        return {entry, true};
    }

    iterator erase(const_iterator entry) {
        // The index goes first, since its key is read from the node that the next line frees.
        _index.erase(entry->first);
        return _entries.erase(entry);
    }

    size_t erase(const Key& key) {
        if (!contains(key)) return 0;
        erase(find(key));
        return 1;
    }

    void clear() {
        _index.clear();
        _entries.clear();
    }

    // Order counts: the same pairs inserted in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::list<value_type> _entries;
    std::unordered_map<Key, iterator, Hash> _index;
};

} // namespace engine
