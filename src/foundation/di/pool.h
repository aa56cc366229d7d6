#pragma once

#include <deque>
#include <functional>
#include <vector>

namespace DI {

/// Lends out reusable items, which stay where they are for as long as the pool lives.
template <class T>
class Pool {
public:
    Pool() = default;
    explicit Pool(std::function<T()> source) : _source(std::move(source)) {}

    /// The first free item, or a new one.
    T& Get() {
        for (Pair& unit : _units) {
            if (std::exchange(unit.Free, false)) return unit.Value;
        }
        return _units.emplace_back(_source(), false).Value;
    }

    /// An item that is not this pool's is ignored.
    void Release(const T& item) {
        for (Pair& unit : _units) unit.Free |= &unit.Value == &item;
    }

private:
    struct Pair {
        T Value;
        bool Free;
    };

    std::function<T()> _source = [] { return T(); };
    std::deque<Pair> _units;
};

/// One shared scratch array for each length.
template <class T>
class ReusableArray {
public:
    explicit ReusableArray(size_t preparedLength) { Get(preparedLength); }

    /// Holds whatever its last user left in it.
    std::vector<T>& Get(size_t length) {
        while (_arrays.size() <= length) _arrays.emplace_back(_arrays.size());
        return _arrays[length];
    }

private:
    std::deque<std::vector<T>> _arrays;
};

} // namespace DI
