#pragma once

#include "foundation/widgets/localized_text_args.h"
#include "server/records/building.h"
#include "state/catalogs/buildings.h"
#include "state/prices/enough_checker.h"
#include "windows/displays/building_energy_view.h"
#include "windows/framework/window.h"

class BuildingUpgradePrice;
class PopUpMotion;
class WindowsManager;

/// "48/60".
class CraftBuildingShortWindowEnergy final : public BuildingEnergyView {
public:
    Ref<ui::Text> _energy;

private:
    void OnEnergyChanged(int currentEnergy, int maxEnergy) override {
        _energy->SetText(Format("{0}/{1}", currentEnergy, maxEnergy));
    }
};

/// The bubble over one of the player's buildings, from which they craft, upgrade or look closer.
class CraftBuildingShortWindow : public Window {
public:
    Ref<ui::Text> _name;
    Ref<CraftBuildingShortWindowEnergy> _energy;
    Ref<LocalizedTextArgs> _levelLocalized;
    Ref<BuildingUpgradePrice> _price;
    Ref<ui::Button> _hide, _upgrade, _craft, _info;
    /// Shown only for a building that crafts.
    std::vector<Ref<SceneObject>> _craftRoots;
    /// Below the highest level, and at it.
    Ref<SceneObject> _upgradeRoot, _maxLevel;
    Ref<PopUpMotion> _motion;

    /// `onHide` is not called when the window gives way to the craft window, or is closed from outside.
    void Init(UnitPtr<::Building> building, std::function<void()> onHide = nullptr);
    const UnitPtr<::Building>& Building() const { return _building; }

private:
    void Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<EnoughChecker> checker,
                   std::shared_ptr<Buildings> catalog);
    INJECT(Construct);
    void OnCreate() override;
    void OnDestroy() override { _sub.Dispose(); }
    void OnUpdated(const ::Building& building);
    void UpdateColor();
    void TryUpgrade();
    void OpenCraft();
    void OpenInfo();
    void Hide();

    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<EnoughChecker> _checker;
    std::shared_ptr<Buildings> _catalog;
    UnitPtr<::Building> _building;
    std::function<void()> _onHide;
    Subscription _sub;
};
