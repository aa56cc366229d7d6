/*
 * Fills rows of amounts for the resources of a price and switches a pair of objects by whether it
 * can be paid. The price lists reuse pooled units, while the holdings list destroys its units and
 * spawns new ones for every Init. ResourcePrice also publishes the price, which drives
 * CurrencyDimmer.
 */
#include "windows/displays/resource_price.h"

void ResourcePrice::Init(const ResourceAmounts& price) {
    _pool.SetLength(price.size());
    for (size_t i = 0; i < price.size(); ++i) _pool[i]->Init(price[i].resource, price[i].count);
    // Published after the pool is filled, so a subscriber that looks at the units finds them
    // already showing this price.
    _updated.Update(price);
}

void ResourcesPrice::Init(const ResourcePairs& price) {
    SetLength(price.size());
    for (size_t i = 0; i < price.size(); ++i) Get(i)->Init(price[i].first, price[i].second);
}

void ResourceAvalablePrice::Init(const ResourcePairs& price, const std::vector<UnitPtr<WarehouseItem>>& items) {
    for (const auto& unit : std::exchange(_spawnedUnits, {})) unit->Node().Destroy();
    for (const int resourceId : std::views::keys(price)) {
        const auto unit = _spawnedUnits.emplace_back(_unit.Instantiate());
        const auto item = std::ranges::find(items, resourceId, [](const auto& held) { return held->Current().itemId; });
        item == items.end() ? unit->Init(resourceId, 0) : unit->Init(**item);
    }
}

void CurrencyDimmer::OnPriceChanged(const ResourceAmounts& price) {
    if (!_checker) return;
    ResourcePairs deficit;
    const bool enough = _checker->Check(price, deficit);
    if (_active) _active->SetActive(enough);
    if (_disabled) _disabled->SetActive(!enough);
}
