#pragma once

#include "foundation/reactive/updatable_collection.h"
#include "server/records/building.h"
#include "server/records/wallet.h"
#include "server/resource_groups/resource_group.h"

// A group follows its source for as long as it lives.

class WarehouseResourceGroup final : public IResourceGroup {
public:
    explicit WarehouseResourceGroup(const IUpdatableCollection<WarehouseItem>& collection);
};

/// The five currencies, as items.
class WalletResourceGroup final : public IResourceGroup {
public:
    explicit WalletResourceGroup(const IUpdatable<Wallet>& wallet);

private:
    void OnChanged(const Wallet& wallet);
};

/// None of every resource, so that a union lists even what the player lacks.
class CatalogResourceGroup final : public IResourceGroup {
public:
    explicit CatalogResourceGroup(const std::vector<Resource>& resources);
};

/// None of every resource that the chosen buildings can make.
class BuildingsResourceGroup final : public IResourceGroup {
public:
    BuildingsResourceGroup(const IUpdatableCollection<Building>& buildings,
                           std::function<bool(const Building&)> condition);

private:
    void Recompute();

    std::vector<UnitPtr<Building>> _buildings;
    std::function<bool(const Building&)> _condition;
};
