#pragma once

#include <algorithm>

#include "foundation/pools/fabric.h"

/// What every ObjectPool is underneath, whatever it holds.
class AnyObjectPool {
public:
    /// How many inactive clones are kept for the next growth.
    int _unusedCount = 5;

    virtual ~AnyObjectPool() = default;

    /// How many clones are active.
    int Length() const { return _activeObjects; }

protected:
    /// Makes one clone under the template's home.
    virtual Component& Instantiate(const engine::AnyTemplate& original);

    void Resize(const engine::AnyTemplate& original, int length);
    Component& At(const engine::AnyTemplate& original, int index);

    std::vector<Ref<Component>> _spawnedObjects;
    int _activeObjects = 0;
};

/// A varying number of like elements, of which the first few are shown.
///
///     window._rows._toClone = Template<Row>(list, BuildRow);        // in the template; clones go under `list`
///     _rows.SetLength(items.size());
///     for (int i = 0; i < _rows.Length(); ++i) _rows[i]->Init(items[i]);
template <class T>
class ObjectPool : public AnyObjectPool {
public:
    Template<T> _toClone;

    /// Makes exactly the first `length` clones active.
    void SetLength(std::integral auto length) { Resize(_toClone, static_cast<int>(length)); }

    /// An index beyond the clones grows the pool to reach it.
    Ref<T> Get(std::integral auto index) { return dynamic_cast<T&>(At(_toClone, static_cast<int>(index))); }
    Ref<T> operator[](std::integral auto index) { return Get(index); }

    /// In order of creation.
    std::vector<Ref<T>> Active() const {
        std::vector<Ref<T>> active;
        for (int index = 0; index < _activeObjects; ++index) active.push_back(_spawnedObjects[index].template As<T>());
        return active;
    }

    /// Orders the active clones on screen by `key(T&)`. Their indexes in the pool stay.
    template <class KeyOf>
    void SortBy(KeyOf key) {
        std::vector<Ref<T>> sorted = Active();
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const Ref<T>& a, const Ref<T>& b) { return std::invoke(key, *a) < std::invoke(key, *b); });
        for (int place = 0; const Ref<T>& clone : sorted) clone->Node().SetSiblingIndex(place++);
    }
};

/// A pool whose clones are injected. Its owner calls Init from its own Construct.
template <class T>
class FabficObjectPool : public ObjectPool<T> {
public:
    void Init(std::shared_ptr<Fabric<T>> fabric) { _fabric = std::move(fabric); }

protected:
    Component& Instantiate(const engine::AnyTemplate& original) override {
        if (!_fabric) throw NullReferenceError("The pool has no fabric");
        return _fabric->Build(original, original.Home());
    }

private:
    std::shared_ptr<AnyFabric> _fabric;
};
