#pragma once

#include "foundation/pools/object_pool.h"
#include "server/records/resource.h"
#include "state/prices/enough_checker.h"
#include "windows/displays/resource_amount_unit.h"

/// A list of amounts by text id.
class ResourcePrice : public Component {
public:
    ObjectPool<ResourceAmountUnit> _pool;

    void Init(const ResourceAmounts& price);
    /// The list on show.
    const IUpdatable<ResourceAmounts>& Updated() const { return _updated; }

private:
    Updatable<ResourceAmounts> _updated;
};

/// A list of amounts by numeric id, which a window holds as a member.
class ResourcesPrice : public ObjectPool<ResourceAmountUnit> {
public:
    void Init(const ResourcePairs& price);
    void Clear() { Init({}); }
};

/// For each resource of a price, how much of it the player holds.
class ResourceAvalablePrice : public Component {
public:
    Template<UpdatableResourceAmountUnit> _unit;

    /// A resource without an item shows 0.
    void Init(const ResourcePairs& price, const std::vector<UnitPtr<WarehouseItem>>& items);

private:
    std::vector<Ref<UpdatableResourceAmountUnit>> _spawnedUnits;
};

/// Shows one of two objects, by whether the player can pay a price. Either may be empty.
class CurrencyDimmer : public Component {
public:
    Ref<ResourcePrice> _price;
    Ref<SceneObject> _active, _disabled;

private:
    void Construct(std::shared_ptr<EnoughChecker> checker) { _checker = std::move(checker); }
    INJECT(Construct);

    void OnCreate() override { _sub = _price->Updated().Subscribe(this, &CurrencyDimmer::OnPriceChanged); }
    void OnDestroy() override { _sub.Dispose(); }
    void OnPriceChanged(const ResourceAmounts& price);

    std::shared_ptr<EnoughChecker> _checker;
    Subscription _sub;
};
