#pragma once

#include <map>

#include "engine/prelude.h"

/// A component that is taken from a pool and given back, strictly in turn.
class PooledComponent : public Component {
public:
    bool Free() const { return _free; }
    void Take();
    void Release();

protected:
    virtual void OnReleased() {}
    virtual void OnTaked() {}

private:
    bool _free = true;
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
        const auto free = std::ranges::find_if(_pool, [](const Ref<T>& member) { return member && member->Free(); });
        const Ref<T> member = free != _pool.end() ? *free : _pool.emplace_back(_template.Instantiate(_parent.Get()));
        member->Take();
        return member;
    }

private:
    Template<T> _template;
    Ref<SceneObject> _parent;
    std::vector<Ref<T>> _pool;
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
