#pragma once

#include "server/resource_groups/resource_groups.h"

/// One live list of everything in several groups: each item once, with the amounts summed. It owns its groups, and
/// whoever uses its items must own it.
///
///     _warehouse = UnionWarehouse::Of(std::make_shared<WarehouseResourceGroup>(warehouse->Items()),
///                                     std::make_shared<WalletResourceGroup>(login->Wallet()));
class UnionWarehouse final : public engine::Object, public engine::IDisposable {
public:
    using Groups = std::vector<std::shared_ptr<const IResourceGroup>>;

    explicit UnionWarehouse(Groups groups);

    template <class... Group>
    static std::shared_ptr<UnionWarehouse> Of(std::shared_ptr<Group>... groups) {
        return std::make_shared<UnionWarehouse>(Groups{std::move(groups)...});
    }

    const IUpdatableCollection<WarehouseItem>& Items() const { return _items; }
    /// Stops following the groups; the last items stay.
    void Dispose() override { _subs.TryDispose(); }

private:
    void UpdateAll();
    void UpdateUnits(const IResourceGroup* group, const std::vector<WarehouseItem>& items);
    void UpdateUnit(int itemId);

    Groups _groups;
    UpdatableCollection<WarehouseItem> _items;
    Subscriptions _subs;
};
