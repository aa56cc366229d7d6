/*
 * Creates random buildings, and shows and changes the one whose window is open. The info page
 * looks its building up again in each pass, so it follows the player from window to window.
 * Level-ups run as one detached series, during which the ids stay visible and the action buttons
 * give way to the busy state.
 */
#include "devtools/debug_menu/pages/building_pages.h"

#include "engine/platform/device.h"
#include "state/building/pocket_manager.h"
#include "state/region/region_manager.h"
#include "windows/building_info/craft_building_short_window.h"
#include "windows/craft/craft_building_window.h"
#include "windows/framework/windows_manager.h"
#include "windows/popups/neighbour_building_window.h"
#include "windows/upgrade/building_upgrade_window.h"

namespace DebugMenu {

void BuildingDebugMenuPage::Draw() {
    if (Gui::Button("Create Random Building")) _pocket->CreateRandomBuilding().Detach();
}

// The first open window in this order decides, and its building is taken even when null; the later
// ones aren't asked.
UnitPtr<Building> BuildingInfoMenuPage::CurrentBuilding() const {
    if (const auto window = _windows->Get<CraftBuildingShortWindow>()) return window->Building();
    if (const auto window = _windows->Get<CraftBuildingWindow>()) return window->Target().Current();
    if (const auto window = _windows->Get<BuildingUpgradeWindow>()) return window->ShownBuilding();
    if (const auto window = _windows->Get<NeighbourBuildingWindow>()) return window->ShownBuilding();
    return nullptr;
}

void BuildingInfoMenuPage::Draw() {
    const UnitPtr<Building> unit = CurrentBuilding();
    if (!unit) return Gui::Label("Select building");

    const Building& building = unit->Current();
    if (Gui::Button("Copy full info")) engine::Device::SetClipboard(building.ToDebugJson().Dump());
    TextArea("Id:", ToText(building.buildingId));
    TextArea("Scheme id:", ToText(building.schemeId));
    Gui::Separator();

    if (_processing) return DrawBusy();
    if (Gui::Button("Level up")) LevelUp(building.buildingId, 1).Detach();
    if (Gui::Button("Level up x10")) LevelUp(building.buildingId, 10).Detach();
    if (Gui::Button("Take off")) _region->TakeOff(building.buildingId).Detach();
}

// Takes the id by value, so the series goes on with the same building when the window closes or
// shows another. Each step waits for the one before and picks its bonus at random.
Task<> BuildingInfoMenuPage::LevelUp(int buildingId, int count) {
    _processing = true;
    try {
        for (int done = 0; done < count; ++done) {
            co_await _region->LevelUp(buildingId,
                                      Random::Shared().Pick(engine::EnumMembers<BonusUpgradeIndex>()).value);
        }
    } catch (const std::exception&) {
        // Running out of goods or levels is how a series normally ends.
    }
    // Reached after a refusal too, since the catch ends the series; otherwise the buttons wouldn't
    // come back.
    _processing = false;
}

} // namespace DebugMenu
