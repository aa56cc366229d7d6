/*
 * Fills the panel for the chosen resource and buys more of it for gems. Expand follows the item,
 * and Show redraws the panel from each value it is given and keeps a copy, which the price and the
 * purchase read.
 */
#include "windows/warehouse/warehouse_window_expanded_unit.h"

#include "server/records/resource.h"
#include "state/client_catalogs/craft_category_catalog.h"
#include "state/market/resources_market_manager.h"
#include "windows/framework/windows_manager.h"
#include "windows/shortage/gem_purchase.h"
#include "windows/shortage/produce_button.h"

void WarehouseWindowExpandedUnit::Construct(std::shared_ptr<WindowsManager> windows,
                                            std::shared_ptr<LoginManager> login, std::shared_ptr<Resources> resources,
                                            std::shared_ptr<ResourcesMarketManager> market) {
    _windows = std::move(windows);
    _login = std::move(login);
    _resources = std::move(resources);
    _market = std::move(market);
}

void WarehouseWindowExpandedUnit::OnCreate() {
    _buy->SetListener(this, &WarehouseWindowExpandedUnit::Buy);
    _hide->SetListener(this, &WarehouseWindowExpandedUnit::Hide);
}

void WarehouseWindowExpandedUnit::Expand(const IUpdatable<WarehouseItem>& item) {
    _activeRoot->SetActive(true);
    // Ends the following of the item chosen before, so that its later changes cannot overwrite the
    // panel.
    _sub.Dispose();
    _sub = Follow(item, this, &WarehouseWindowExpandedUnit::Show);
    _produceButton->Init(item.Current().itemId);
}

void WarehouseWindowExpandedUnit::Show(const WarehouseItem& item) {
    // Stored before the price is worked out below, because CalculateGemsAmount reads the id from
    // it.
    _item = item;
    _info.Init(item, *_resources);
    _itemName->SetText(ResourceExtentions::GetName(_info.Resource()));
    _craftCategoryName->SetKey(Global<CraftCategoryCatalog>()[_info.Resource().craftCategory].NameKey());
    _buyPrice->SetText(ToText(CalculateGemsAmount()));
}

float WarehouseWindowExpandedUnit::CalculateGemsAmount() const {
    return _resources->CalculateGemsAmount(_item.itemId, _amountToOrder, true);
}

// Works the price out again at the press instead of reading it back from the label.
void WarehouseWindowExpandedUnit::Buy() {
    BuyForGems(*_windows, _login->Wallet().Current(), _market, {_item.itemId, _amountToOrder}, CalculateGemsAmount());
}
