/*
 * Mirrors an observable collection in the scene, with one cloned component per unit. Init
 * subscribes to the collection and then spawns what it already lists, so present and later units
 * take the same path through Spawn. The map from unit to clone lets Despawn find what to destroy,
 * both when a unit goes and when Dispose clears everything.
 */
#pragma once

#include "engine/prelude.h"
#include "foundation/reactive/updatable_collection.h"

namespace Core::Managers {

/// Keeps one clone of a template for every unit of a collection.
template <class TComponent, class TUpdatable>
class ObjectUpdatableCollection : public Object, public IDisposable {
public:
    using Unit = UnitPtr<TUpdatable>;

    Template<TComponent> _template;
    bool _forceEnableTemplate = false;
    Ref<SceneObject> _root;

    void Init(const IUpdatableCollection<TUpdatable>& collection,
              std::function<void(TComponent&, const Unit&)> onSpawn) {
        // A repeated Init starts over: the earlier subscriptions and clones go before the new
        // callback is stored.
        Dispose();
        _onSpawn = std::move(onSpawn);
        _subs.push_back(collection.UnitCreated().Subscribe(this, &ObjectUpdatableCollection::Spawn));
        _subs.push_back(collection.UnitDestoying().Subscribe(this, &ObjectUpdatableCollection::Despawn));
        for (const Unit& unit : collection.Collection()) Spawn(unit);
    }

    std::vector<Ref<TComponent>> GetSpawnedUnits() const {
        std::vector<Ref<TComponent>> clones;
        for (const auto& [unit, clone] : _spawnedUnits) clones.push_back(clone);
        return clones;
    }

    void Dispose() override {
        _subs.TryDispose();
        while (!_spawnedUnits.empty()) Despawn(_spawnedUnits.begin()->first);
    }

private:
    void Spawn(Unit unit) {
        const Ref<TComponent> clone = _template.Instantiate(_root.Get());
        _onSpawn(*clone, unit);
        // Comes after the callback, so the clone is filled in before it is switched on.
        if (_forceEnableTemplate) clone->SetActive(true);
        _spawnedUnits[unit] = clone;
    }

    void Despawn(Unit unit) {
        const auto found = _spawnedUnits.find(unit);
        if (found == _spawnedUnits.end()) return;
        // The clone may be gone already, and then only its entry is removed.
        if (found->second) found->second->Node().Destroy();
        _spawnedUnits.erase(found);
    }

    std::function<void(TComponent&, const Unit&)> _onSpawn;
    OrderedMap<Unit, Ref<TComponent>> _spawnedUnits;
    Subscriptions _subs;
};

} // namespace Core::Managers

using Core::Managers::ObjectUpdatableCollection;
