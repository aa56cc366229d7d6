/*
 * Keeps a building's upgrade price current and sends a tap on the level-up button to the upgrade
 * window or the shortage window.
 */
#include "windows/upgrade/building_upgrade_price.h"

#include "windows/framework/windows_manager.h"
#include "windows/shortage/not_enough_window.h"
#include "windows/upgrade/building_upgrade_window.h"

void BuildingUpgradePrice::Init(const UnitPtr<Building>& building) {
    // Ends the following of an earlier building, so that its records cannot overwrite the new
    // one's price.
    _sub.Dispose();
    _sub = Follow(*building, this, [this](const Building& record) {
        _current = _price->CalculateUpgradePrice(record);
        _units.Init(_current);
    });
}

void BuildingUpgradePrice::Color(bool enough) {
    for (const auto& text : Node().GetAllInChildren<ui::Text>()) text->SetColor(enough ? _enough : _deficit);
}

void BuildingUpgradePrice::TryUp(const UnitPtr<Building>& building, const EnoughChecker& checker,
                                 WindowsManager& windows) const {
    // Checks the price last computed by the subscription, so Init has to come first. The shortage
    // window receives what is lacking, not the whole price.
    if (ResourcePairs deficit; !checker.Check(_current, deficit))
        return windows.Spawn<NotEnoughWindow>()->Init(deficit);
    windows.Spawn<BuildingUpgradeWindow>()->Init(building);
}

void BuildingInfoLevelUp::Construct(std::shared_ptr<EnoughChecker> checker, std::shared_ptr<WindowsManager> windows,
                                    std::shared_ptr<MultiPrices> prices) {
    _checker = std::move(checker);
    _windows = std::move(windows);
    _prices = std::move(prices);
}

void BuildingInfoLevelUp::Init(UnitPtr<Building> building) {
    _building = std::move(building);
    // The price follows the building through its own subscription; the one below only switches
    // between button and note.
    _price->Init(_building);
    _up->SetListener(this, &BuildingInfoLevelUp::TryUp);
    _sub.Dispose();
    _sub = Follow(*_building, this, [this](const Building& record) {
        // With a maximum of 10, level 9 still shows the button and level 10 shows the note.
        const bool available = record.level < _prices->Catalog().Current().GetMaxBuildingLevel();
        _avalableUpRoot->SetActive(available);
        _maxLevelRoot->SetActive(!available);
    });
}
