#pragma once

#include "services/analytics/game_analytics.h"
#include "state/catalogs/constants.h"
#include "state/region/region_manager.h"
#include "windows/framework/window.h"
#include "windows/upgrade/building_upgrade_option.h"
#include "windows/upgrade/building_upgrade_price.h"
#include "windows/upgrade/townhall_deltas.h"

/// Buys a building's next level. For one that crafts, the player first chooses a bonus.
class BuildingUpgradeWindow : public Window {
public:
    Ref<ui::Image> _buildingImage;
    Ref<ui::Text> _name;
    std::vector<Ref<BuildingUpgradePrice>> _prices;
    std::vector<Ref<ui::Button>> _exitButtons;
    Ref<ui::Button> _buyButton;
    Ref<ui::Text> _currentLevel, _nextLevel;
    ObjectPool<BuildingUpgradeOption> _optionsPool;
    /// A number and its icon; then the new yield, its icon, the new energy cost and its icon.
    Ref<ui::Text> _currentParams, _nextParams;
    /// Shown until a bonus is chosen, and from then on.
    std::vector<Ref<SceneObject>> _locked, _interactable;
    /// One points at each option's place.
    std::vector<Ref<SceneObject>> _arrows;
    std::vector<Ref<SceneObject>> _optionsRoots;
    Ref<TownhallAvailableBuildingsDelta> _buildingsDelta;
    Ref<TownhallWorkersDelta> _workersDelta;

    void Init(UnitPtr<Building> building);
    const UnitPtr<Building>& ShownBuilding() const { return _building; }

private:
    void Construct(Ref<PreviewGenerator> previewGenerator, std::shared_ptr<RegionManager> region,
                   std::shared_ptr<WindowsManager> windows, std::shared_ptr<Core::Managers::Constants> constants,
                   std::shared_ptr<Resources> resources, std::shared_ptr<Buildings> buildings,
                   std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);

    /// The levels and the choices of the building as it stands; the prices follow it by themselves.
    void Show(const Building& record);
    void InitOptions();
    void SetState(bool interactable);
    void SetActiveUpgrade(const BuildingUpgrade& upgrade);
    void EnableClosestArrow(Vec3 position);
    Craft::Recipe GetRecipe(int index) const;
    int BonusPercent(BonusType type) const { return _constants->Catalog().Current().GetBonusPercent(type); }
    Task<> OnTapBuy();

    Ref<PreviewGenerator> _previewGenerator;
    std::shared_ptr<RegionManager> _region;
    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<Core::Managers::Constants> _constants;
    std::shared_ptr<Resources> _resources;
    std::shared_ptr<Buildings> _buildings;
    std::shared_ptr<GameAnalytics> _analytics;

    UnitPtr<Building> _building;
    std::optional<BuildingUpgrade> _selectedUpgrade;
    int _shownLevel = 0;
    Subscription _buildingSubscription;
};
