#pragma once

#include "engine/ui/button.h"
#include "state/catalogs/multi_prices.h"
#include "state/prices/building_upgrade_price_func.h"
#include "windows/displays/resource_price.h"

class WindowsManager;

/// What a building's next level costs, kept up to date.
class BuildingUpgradePrice : public Component {
public:
    ResourcesPrice _units;
    ::Color _enough, _deficit;

    void Init(const UnitPtr<Building>& building);
    const ResourcePairs& Price() const { return _current; }
    /// Colours every text below.
    void Color(bool enough);

    /// Opens the upgrade window, or the not-enough window when the player cannot pay.
    void TryUp(const UnitPtr<Building>& building, const EnoughChecker& checker, WindowsManager& windows) const;

private:
    void Construct(std::shared_ptr<BuildingUpgradePriceFunc> priceFunc) { _price = std::move(priceFunc); }
    INJECT(Construct);

    void OnDestroy() override { _sub.Dispose(); }

    std::shared_ptr<BuildingUpgradePriceFunc> _price;
    ResourcePairs _current;
    Subscription _sub;
};

/// A level-up button with its price, which gives way to a note at the highest level.
class BuildingInfoLevelUp : public Component {
public:
    Ref<BuildingUpgradePrice> _price;
    Ref<ui::Button> _up;
    Ref<SceneObject> _avalableUpRoot, _maxLevelRoot;

    void Init(UnitPtr<Building> building);
    void TryUp() { _price->TryUp(_building, *_checker, *_windows); }

private:
    void Construct(std::shared_ptr<EnoughChecker> checker, std::shared_ptr<WindowsManager> windows,
                   std::shared_ptr<MultiPrices> prices);
    INJECT(Construct);

    void OnDestroy() override { _sub.Dispose(); }

    std::shared_ptr<EnoughChecker> _checker;
    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<MultiPrices> _prices;
    UnitPtr<Building> _building;
    Subscription _sub;
};
