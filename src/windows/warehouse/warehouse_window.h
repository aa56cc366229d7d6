#pragma once

#include "server/records/resource.h"
#include "server/records/warehouse_item.h"
#include "services/analytics/game_analytics.h"
#include "state/catalogs/resources.h"
#include "state/client_catalogs/craft_category_catalog.h"
#include "windows/framework/window.h"
#include "windows/warehouse/warehouse_item_info.h"

class CraftCategoryFilter;
class UnionWarehouse;
class WarehouseWindowExpandedUnit;
class WindowsManager;

/// One resource of the list.
class WarehouseWindowUnit : public Component {
public:
    WarehouseItemInfo _info;
    Ref<ui::Text> _title;
    Ref<ui::Button> _select, _add;

    void Init(const IUpdatable<WarehouseItem>& item, const Resources& resources, std::function<void()> onSelected,
              std::function<void()> onAdd);
    const std::string& Name() const { return _title->GetText(); }
    std::optional<CraftCategoryEnum> CraftCategory() const { return _info.Resource().craftCategory; }

private:
    void OnDestroy() override { _sub.Dispose(); }

    Subscription _sub;
};

/// Every good and how much of it the player has: those in stock first, then by name.
class WarehouseWindow : public Window {
public:
    std::vector<Ref<ui::Button>> _exits;
    Ref<CraftCategoryFilter> _filter;
    Ref<WarehouseWindowExpandedUnit> _expandedUnit;
    Template<WarehouseWindowUnit> _unit;

    /// The window keeps the warehouse for as long as it is open.
    void Init(std::shared_ptr<UnionWarehouse> warehouse);

private:
    /// What a row's plus offers to get.
    static constexpr float _deficit = 10;

    struct Row {
        UnitPtr<WarehouseItem> item;
        Ref<WarehouseWindowUnit> unit;
    };

    void Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<Resources> resources,
                   std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);
    void OnCreate() override;
    void OnDestroy() override { _unitsSubs.TryDispose(); }
    void Add(const UnitPtr<WarehouseItem>& item);
    void Remove(const UnitPtr<WarehouseItem>& item);
    /// Only when rows are added, so that nothing moves under the finger when an amount changes.
    void Sort();
    void ApplyFilter();

    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<Resources> _resources;
    std::vector<Row> _spawnedUnits;
    Subscriptions _unitsSubs;
};
