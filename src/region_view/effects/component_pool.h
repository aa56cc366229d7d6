#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/prelude.h"

/// A component that is taken from a pool and given back, strictly in turn.
class PooledComponent : public Component {
public:
    bool Free() const { return _free; }
    void Take();
    void Release();

    /// The places in its pool of the members given back, lowest first.
    using FreePlaces = std::set<size_t>;
    /// Release notes the component's place there for as long as the pool lasts.
    void JoinPool(std::weak_ptr<FreePlaces> places, size_t place);

protected:
    virtual void OnReleased() {}
    virtual void OnTaked() {}

private:
    bool _free = true;
    std::weak_ptr<FreePlaces> _poolPlaces;
    size_t _place = 0;
};

namespace PooledComponentExtentions {

/// Does nothing to a component that is free or gone.
void TryRelease(const Ref<PooledComponent>& component);

} // namespace PooledComponentExtentions

/// Clones of one template. It only grows, and leaves its members' objects as they are.
template <std::derived_from<PooledComponent> T = PooledComponent>
class ComponentPool {
public:
    ComponentPool(Template<T> original, Ref<SceneObject> parent)
        : _template(std::move(original)), _parent(std::move(parent)) {}

    /// Takes the oldest free member, or a new one.
    Ref<T> Get() {
        // Members note themselves here when given back, so that a pool whose members are all busy is not searched.
        // A place may be stale (its member gone, or taken by hand), which is why each is checked.
        while (!_free->empty()) {
            const Ref<T> member = _pool[_free->extract(_free->begin()).value()];
            if (member && member->Free()) return Take(member);
        }
        const Ref<T> member = _pool.emplace_back(_template.Instantiate(_parent.Get()));
        member->JoinPool(_free, _pool.size() - 1);
        return Take(member);
    }

private:
    static Ref<T> Take(Ref<T> member) {
        member->Take();
        return member;
    }

    Template<T> _template;
    Ref<SceneObject> _parent;
    std::vector<Ref<T>> _pool;
    std::shared_ptr<PooledComponent::FreePlaces> _free = std::make_shared<PooledComponent::FreePlaces>();
};

/// A pool for each template. Templates are told apart by identity, which is why they are passed by pointer.
template <std::derived_from<PooledComponent> T>
class ComponentPools {
public:
    using Original = std::shared_ptr<const Template<T>>;

    /// A pool keeps the parent that it was first asked for with.
    ComponentPool<T>& GetOrSpawn(const Original& original, SceneObject& parent) {
        if (!original) throw NullReferenceError("There is no template to pool");
        return _pools.try_emplace(original, *original, parent).first->second;
    }
    Ref<T> Get(const Original& original, SceneObject& parent) { return GetOrSpawn(original, parent).Get(); }

private:
    std::map<Original, ComponentPool<T>> _pools;
};
