/*
 * Shows a small window for one building and leads from its buttons to upgrading, crafting or the
 * full information. OnCreate wires the buttons; Init fills the window and follows the building,
 * whose updates refresh the level, the upgrade controls and the price's colour. The same price is
 * checked for that colour and again when the player asks to upgrade.
 */
#include "windows/building_info/craft_building_short_window.h"

#include "game_ui/hud/hud_window.h"
#include "server/records/catalog_building.h"
#include "server/records/resource.h"
#include "windows/building_info/craft_building_info_window.h"
#include "windows/craft/craft_building_window.h"
#include "windows/framework/windows_manager.h"
#include "windows/popups/pop_up_motion.h"
#include "windows/shortage/not_enough_window.h"
#include "windows/upgrade/building_upgrade_price.h"
#include "windows/upgrade/building_upgrade_window.h"

void CraftBuildingShortWindow::Construct(std::shared_ptr<WindowsManager> windows,
                                         std::shared_ptr<EnoughChecker> checker, std::shared_ptr<Buildings> catalog) {
    _windows = std::move(windows);
    _checker = std::move(checker);
    _catalog = std::move(catalog);
}

void CraftBuildingShortWindow::OnCreate() {
    _hide->SetListener(this, &CraftBuildingShortWindow::Hide);
    _upgrade->SetListener(this, &CraftBuildingShortWindow::TryUpgrade);
    _craft->SetListener(this, &CraftBuildingShortWindow::OpenCraft);
    _info->SetListener(this, &CraftBuildingShortWindow::OpenInfo);
}

void CraftBuildingShortWindow::Init(UnitPtr<::Building> building, std::function<void()> onHide) {
    _building = std::move(building);
    _onHide = std::move(onHide);

    // Read through the member, because the parameter was moved from above.
    const ::Building& record = _building->Current();
    _name->SetText(CatalogBuildingExtentions::GetName(_catalog->Get(record.schemeId)));
    _energy->Init(_building);
    _price->Init(_building);
    for (const auto& root : _craftRoots) root->SetActive(_catalog->TryGetCraft(record).has_value());

    // Drops the subscription to a previous building, so a repeated Init leaves the window
    // following just the new one.
    _sub.Dispose();
    // Comes after _price is initialised, since OnUpdated goes on to colour that price.
    _sub = Follow(*_building, this, &CraftBuildingShortWindow::OnUpdated);
    _motion->Enable(record.buildingId);
}

void CraftBuildingShortWindow::OnUpdated(const ::Building& building) {
    // With a highest level of 10, level 9 still offers the upgrade, while 10 and above show the
    // notice instead.
    const bool highest = building.level >= _catalog->Get(building.schemeId).maxLevel;
    _levelLocalized->SetArgs(building.level);
    _upgradeRoot->SetActive(!highest);
    _maxLevel->SetActive(highest);
    UpdateColor();
}

void CraftBuildingShortWindow::UpdateColor() {
    ResourcePairs deficit;
    if (_price) _price->Color(_checker->Check(_price->Price(), deficit));
}

void CraftBuildingShortWindow::TryUpgrade() {
    // Declared in the condition so that the deficit filled by the check is still in scope in the
    // else branch.
    if (ResourcePairs deficit; _checker->Check(_price->Price(), deficit)) {
        _windows->Spawn<BuildingUpgradeWindow>()->Init(_building);
    } else {
        // The result is ignored: however the shortage window ends, the player's resources may have
        // changed, so the colour is worked out again. The callback is tied to this window, which
        // may be gone by then.
        _windows->Spawn<NotEnoughWindow>()->Init(deficit, {}, engine::Weakly(this, [this](bool) { UpdateColor(); }));
    }
}

void CraftBuildingShortWindow::OpenCraft() {
    _motion->Disable();
    _windows->DestroyIfOpen<HudWindow>();
    _windows->Spawn<CraftBuildingWindow>()->Init(_building);
    Close();
}

void CraftBuildingShortWindow::OpenInfo() {
    // Takes the ordinary way out, so _onHide runs here, which OpenCraft avoids by closing the
    // window itself.
    Hide();
    _windows->DestroyIfOpen<HudWindow>();
    _windows->Spawn<CraftBuildingInfoWindow>()->Init(_building);
}

void CraftBuildingShortWindow::Hide() {
    _motion->Disable();
    if (_onHide) _onHide();
    Close();
}
