/*
 * Adapts four kinds of source to the common group shape. Each constructor loads what the source
 * holds now, and all but the catalog then subscribe, turning later changes into Create, Update and
 * Destroy. The wallet group keeps a fixed set of ids and changes only their amounts, while the
 * buildings group works out its whole set again and reports the difference.
 */
#include "server/resource_groups/resource_groups.h"

namespace {

// Matches by id, whatever the amounts. The first list is taken by value, so passing Items() leaves
// the group's own list as it was.
std::vector<WarehouseItem> Except(std::vector<WarehouseItem> items, const std::vector<WarehouseItem>& others) {
    for (const WarehouseItem& other : others) std::erase(items, other);
    return items;
}

} // namespace

WarehouseResourceGroup::WarehouseResourceGroup(const IUpdatableCollection<WarehouseItem>& collection) {
    using Unit = UnitPtr<WarehouseItem>;
    Create(collection.Values());
    collection.UnitCreated().Subscribe(this, [this](const Unit& unit) { Create({unit->Current()}); });
    collection.UnitDestoying().Subscribe(this, [this](const Unit& unit) { Destroy({unit->Current()}); });
    collection.UnitUpdated().Subscribe(this, [this](WarehouseItem, const Unit& unit) { Update(unit->Current()); });
}

WalletResourceGroup::WalletResourceGroup(const IUpdatable<Wallet>& wallet) {
    for (const auto& currency : engine::EnumMembers<CurrencyType>()) {
        Create({{CurrencyTypeExtentions::GetResourceId(currency.value), wallet.Current().Get(currency.value)}});
    }
    wallet.Subscribe(this, &WalletResourceGroup::OnChanged);
}

void WalletResourceGroup::OnChanged(const Wallet& wallet) {
    // Update overwrites an entry in place and never changes the list's length, so calling it while
    // walking Items() is possible.
    for (const WarehouseItem held : Items()) {
        const float amount = wallet.Get(CurrencyTypeExtentions::AsCurrency(held.itemId));
        if (amount != held.amount) Update({held.itemId, amount});
    }
}

CatalogResourceGroup::CatalogResourceGroup(const std::vector<Resource>& resources) {
    for (const Resource& resource : resources) Create({{resource.id, 0}});
}

BuildingsResourceGroup::BuildingsResourceGroup(const IUpdatableCollection<Building>& buildings,
                                               std::function<bool(const Building&)> condition)
    : _buildings(buildings.Collection()), _condition(std::move(condition)) {
    buildings.UnitCreated().Subscribe(this, [this](const UnitPtr<Building>& unit) {
        _buildings.push_back(unit);
        Recompute();
    });
    buildings.UnitDestoying().Subscribe(this, [this](const UnitPtr<Building>& unit) {
        std::erase(_buildings, unit);
        Recompute();
    });
    Recompute();
}

void BuildingsResourceGroup::Recompute() {
    std::vector<WarehouseItem> made;
    for (const auto& building : _buildings) {
        if (!_condition(building->Current())) continue;
        for (const std::optional<int>& recipe : building->Current().recipes) {
            // An empty recipe slot becomes id 0 and is skipped below. The count compares ids, so a
            // resource made by several buildings is listed once.
            const WarehouseItem item{recipe.value_or(0), 0};
            if (item.itemId > 0 && std::ranges::count(made, item) == 0) made.push_back(item);
        }
    }
    // With 1 and 2 held and 2 and 3 made, this creates 3 and the next line destroys 1, while 2
    // raises no event. What is created here is in the made list, so the next line can't remove it.
    Create(Except(made, Items()));
    Destroy(Except(Items(), made));
}
