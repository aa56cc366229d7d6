/*
 * Declares the detail panel of the warehouse window: the template fills the public references,
 * Construct receives the services, and Expand and Hide open and close it.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "foundation/prelude.h"
#include "server/records/warehouse_item.h"
#include "state/account/login_manager.h"
#include "state/catalogs/resources.h"
#include "windows/warehouse/warehouse_item_info.h"

class ProduceButton;
class ResourcesMarketManager;
class WindowsManager;

/// The chosen resource, with the ways to get more of it.
class WarehouseWindowExpandedUnit : public Component {
public:
    Ref<SceneObject> _activeRoot;
    Ref<ui::Button> _hide, _buy;
    Ref<ui::Text> _buyPrice, _itemName, _craftCategoryName;
    WarehouseItemInfo _info;
    Ref<ProduceButton> _produceButton;

    void Expand(const IUpdatable<WarehouseItem>& item);
    // Only switches the panel off. The subscription stays until the next Expand or OnDestroy.
    void Hide() { _activeRoot->SetActive(false); }

private:
    // Used for both the price and the order, so the price shown is for the amount bought.
    static constexpr float _amountToOrder = 1;

    void Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<LoginManager> login,
                   std::shared_ptr<Resources> resources, std::shared_ptr<ResourcesMarketManager> market);
    INJECT(Construct);
    void OnCreate() override;
    // The subscription calls back into this object, so it must not outlive it.
    void OnDestroy() override { _sub.Dispose(); }
    void Show(const WarehouseItem& item);
    float CalculateGemsAmount() const;
    void Buy();

    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<Resources> _resources;
    std::shared_ptr<ResourcesMarketManager> _market;
    WarehouseItem _item;
    Subscription _sub;
};
