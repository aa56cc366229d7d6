#pragma once

#include <unordered_map>
#include <vector>

#include "foundation/reactive/updatable.h"

// An observable list whose elements are identified by `bool Equals(const T&) const` or, lacking that, by `==`.
// Elements that also have `size_t Hash() const`, equal for equal elements, are matched with a whole list in linear
// time.
//
//     const IUpdatableCollection<Building>& Buildings() const { return _buildings; }
//     _buildings.UpdateAndDestroyUnused(reply.buildings);
//
//     void OnCreated(const UnitPtr<Building>& unit);                // unit->Current(), unit->Subscribe(...)
//     _subs.push_back(region->Buildings().UnitCreated().Subscribe(this, &Presenter::OnCreated));
namespace Core::Managers {

/// Observers must not change the collection from inside its events.
template <class T>
class IUpdatableCollection {
public:
    const IEvent<UnitPtr<T>>& UnitCreated() const { return _unitCreated; }
    /// The previous value and the unit, which already holds the new one.
    const IEvent<T, UnitPtr<T>>& UnitUpdated() const { return _unitUpdated; }
    /// Raised while the unit is still listed.
    const IEvent<UnitPtr<T>>& UnitDestoying() const { return _unitDestoying; }
    /// The live list, in order of creation.
    const std::vector<UnitPtr<T>>& Collection() const { return _units; }

    /// The first unit whose value satisfies the predicate, or null.
    template <class Predicate>
    UnitPtr<T> Find(Predicate matches) const {
        const size_t index = FindIndex(matches);
        return index == kNonExistIndex ? nullptr : _units[index];
    }

    /// A copy of every current value.
    std::vector<T> Values() const {
        std::vector<T> values;
        for (const auto& unit : _units) values.push_back(unit->Current());
        return values;
    }

protected:
    static constexpr size_t kNonExistIndex = static_cast<size_t>(-1);

    IUpdatableCollection() = default;
    ~IUpdatableCollection() = default;

    template <class Predicate>
    size_t FindIndex(Predicate matches) const {
        for (size_t index = 0; index < _units.size(); ++index) {
            if (matches(_units[index]->Current())) return index;
        }
        return kNonExistIndex;
    }

    std::vector<UnitPtr<T>> _units;
    Event<UnitPtr<T>> _unitCreated;
    Event<T, UnitPtr<T>> _unitUpdated;
    Event<UnitPtr<T>> _unitDestoying;
};

template <class T>
class UpdatableCollection : public IUpdatableCollection<T> {
public:
    /// Updates the unit that equals the value, or appends one.
    void UpdateUnit(const T& value) { Put(value, IndexOf(value)); }

    void UpdateUnits(const std::vector<T>& values) { PutAll(values); }

    /// Makes the collection hold exactly these values. The others are destroyed from the last to the first.
    void UpdateAndDestroyUnused(const std::vector<T>& values) {
        const std::vector<bool> seen = PutAll(values);
        for (size_t index = seen.size(); index-- > 0;) {
            if (!seen[index]) DestroyUnitAtIndex(index);
        }
    }

    /// Replaces the first matching value by `change(value)`; false when none matches.
    template <class Predicate, class Change>
    bool ChangeExistingUnit(Predicate matches, Change change) {
        const size_t index = this->FindIndex(matches);
        if (index == kNonExistIndex) return false;
        UpdateAtIndex(index, change(_units[index]->Current()));
        return true;
    }

    void DestroyUnit(const T& value) { DestroyUnitAtIndex(IndexOf(value)); }

    template <std::predicate<const T&> Predicate>
    void DestroyUnit(Predicate matches) {
        DestroyUnitAtIndex(this->FindIndex(matches));
    }

    void DestroyAll() {
        for (size_t index = 0; index < _units.size(); ++index) this->_unitDestoying.Update(_units[index]);
        _units.clear();
    }

private:
    using IUpdatableCollection<T>::kNonExistIndex;
    using IUpdatableCollection<T>::_units;

    static bool Same(const T& a, const T& b) {
        if constexpr (requires { a.Equals(b); }) {
            return a.Equals(b);
        } else {
            return a == b;
        }
    }

    static size_t HashOf(const T& value) {
        if constexpr (requires { value.Hash(); }) return value.Hash();
        return 0;
    }

    size_t IndexOf(const T& value) const {
        return this->FindIndex([&](const T& current) { return Same(current, value); });
    }

    /// Appends when the index names no unit.
    void Put(const T& value, size_t index) {
        if (index < _units.size()) return UpdateAtIndex(index, value);
        _units.push_back(std::make_shared<Updatable<T>>(value));
        this->_unitCreated.Update(_units.back());
    }

    /// Tells which of the units that were there before have been updated.
    std::vector<bool> PutAll(const std::vector<T>& values) {
        std::vector<bool> seen(_units.size());
        std::unordered_map<size_t, std::vector<size_t>> places;
        for (size_t index = 0; index < _units.size(); ++index)
            places[HashOf(_units[index]->Current())].push_back(index);

        for (const T& value : values) {
            std::vector<size_t>& candidates = places[HashOf(value)];
            const auto found = std::ranges::find_if(candidates, [&](size_t index) {
                return index < _units.size() && Same(_units[index]->Current(), value);
            });
            const size_t index = found != candidates.end() ? *found : candidates.emplace_back(_units.size());
            if (index < seen.size()) seen[index] = true;
            Put(value, index);
        }
        return seen;
    }

    void UpdateAtIndex(size_t index, const T& value) {
        const UnitPtr<T> unit = _units[index];
        T previous = unit->Current();
        // The list holds the read-only face of units that this class made, so that it can be handed out as it is.
        const_cast<Updatable<T>&>(static_cast<const Updatable<T>&>(*unit)).Update(value);
        this->_unitUpdated.Update(std::move(previous), unit);
    }

    void DestroyUnitAtIndex(size_t index) {
        if (index >= _units.size()) return;
        const UnitPtr<T> unit = _units[index];
        this->_unitDestoying.Update(unit);
        if (index < _units.size() && _units[index] == unit) {
            _units.erase(_units.begin() + index);
        } else {
            std::erase(_units, unit);
        }
    }
};

} // namespace Core::Managers

using Core::Managers::IUpdatableCollection, Core::Managers::UpdatableCollection;
