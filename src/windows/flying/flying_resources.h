#pragma once

#include "foundation/prelude.h"
#include "foundation/reactive/updatable_collection.h"
#include "server/records/wallet.h"
#include "server/records/warehouse_item.h"

class FlyingResourcesPointProvider;

/// Turns a gain into icons that fly between two points.
struct FlyingResources {
    int _maxResourcesPerAction = 10;
    Ref<FlyingResourcesPointProvider> _start, _end;

    void Emit(int resourceId, float delta) const;
    /// One for each unit gained: at least one, at most the limit.
    int CalculateGfxCount(float delta) const;
};

/// Lets every gain of the wallet fly.
class FlyingCurrencyResources : public Component {
public:
    FlyingResources _resources;

    void Init(const IUpdatable<Wallet>& wallet);

private:
    void OnDestroy() override { _sub.Dispose(); }
    void OnChanged(const Wallet& wallet);

    Wallet _previous;
    Subscription _sub;
};

/// Lets every gain of the warehouse fly.
class FlyingWarehouseResources : public Component {
public:
    FlyingResources _resources;

    void Init(const IUpdatableCollection<WarehouseItem>& items);

private:
    void OnDestroy() override { _subs.TryDispose(); }
    void OnCreated(const UnitPtr<WarehouseItem>& item);
    void OnUpdated(const WarehouseItem& previous, const UnitPtr<WarehouseItem>& item);

    Subscriptions _subs;
};
