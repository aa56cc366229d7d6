/*
 * Shows one building with its recipes, each ranked among the buildings the player owns. Init
 * gathers those buildings and ranks them, then fills the general fields and the recipe rows. The
 * rows report taps back through callbacks, and the window decides which one is open or leaves for
 * the resource window.
 */
#include "windows/building_info/craft_building_info_window.h"

#include "game_ui/hud/hud_window.h"
#include "state/building/pocket_manager.h"
#include "state/region/region_manager.h"
#include "windows/building_info/craft_info.h"
#include "windows/energy/abstract_energy.h"
#include "windows/framework/windows_manager.h"
#include "windows/producers/resource_window.h"

void CraftBuildingInfoWindow::Construct(Ref<PreviewGenerator> previewGenerator, std::shared_ptr<Buildings> buildings,
                                        std::shared_ptr<Resources> resources, std::shared_ptr<Constants> constants,
                                        std::shared_ptr<WindowsManager> windows, std::shared_ptr<PocketManager> pocket,
                                        std::shared_ptr<RegionManager> region, std::shared_ptr<LoginManager> login) {
    _previewGenerator = std::move(previewGenerator);
    _windows = std::move(windows);
    _pocket = std::move(pocket);
    _region = std::move(region);
    _login = std::move(login);
    _book = {std::move(buildings), std::move(resources), std::move(constants)};
}

void CraftBuildingInfoWindow::OnCreate() {
    _close->SetListener(this, [this] {
        Close();
        // Brings back the HUD, which the short window removed before opening this one.
        _windows->GetOrSpawn<HudWindow>();
    });
}

void CraftBuildingInfoWindow::Init(const UnitPtr<Building>& building) {
    // Must come before UpdateInfo, which looks up each row's rank in _ranks.
    RecalculateRanks();
    _energy->Init(building);
    UpdateInfo(building->Current());
}

void CraftBuildingInfoWindow::RecalculateRanks() {
    // Buildings in the pocket are taken as they are, whereas placed ones are compared by owner,
    // since the region's collection can hold other players' buildings.
    std::vector<Building> owned = _pocket->Catalog().Values();
    for (const auto& placed : _region->Buildings().Collection()) {
        if (placed->Current().ownerId == _login->Login().Current().UserId) owned.push_back(placed->Current());
    }
    _ranks = CraftRanks(owned, *_book.buildings);
}

void CraftBuildingInfoWindow::UpdateInfo(const Building& building) {
    _name->SetArgs(building.buildingId);
    _level->SetText(ToText(building.level));
    _previewGenerator->Generate(building, _preview);
    for (const auto& part : _nft) part->SetActive(building.isNFT);
    for (const auto& part : _generic) part->SetActive(!building.isNFT);

    const auto receipts = _book.Receipts(building);
    // Stops at the shorter of the two. Rows left over are not touched, as it is CraftInfo::Init
    // that activates a row.
    for (size_t i = 0; i < std::min(receipts.size(), _units.size()); ++i) {
        _units[i]->Init(
            *receipts[i], [this](CraftInfo& unit) { OnUnitClicked(unit); }, [this](int id) { OnUnitTranzited(id); },
            _ranks.Get(building.buildingId, receipts[i]->ResourceId()));
    }
}

void CraftBuildingInfoWindow::OnUnitClicked(CraftInfo& unit) {
    // Clearing _active first makes a second tap on the open row a plain close. Tapping A, B, B
    // opens A, swaps it for B, then folds B and leaves none open.
    const Ref<CraftInfo> previous = std::exchange(_active, nullptr);
    if (previous) previous->Collapse();
    if (previous.Get() == &unit) return;
    _active = unit;
    unit.Expand();
}

// Leaves for the resource's window without restoring the HUD, unlike the close button.
void CraftBuildingInfoWindow::OnUnitTranzited(int resourceId) {
    Close();
    _windows->GetOrSpawn<ResourceWindow>()->Init(resourceId);
}
