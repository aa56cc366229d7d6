/*
 * Picks one resource out of a shortage and leads the player to where it is made. Init tests the
 * ids in order against the player's buildings, both in the region and in the pocket, and remembers
 * the choice with the steps so far. A press closes the listed windows and opens the resource
 * window with both.
 */
#include "windows/shortage/produce_button.h"

#include "game_ui/contests/contest_order_window.h"
#include "game_ui/hud/hud_window.h"
#include "server/records/wallet.h"
#include "state/region/region_manager.h"
#include "windows/building_info/craft_building_short_window.h"
#include "windows/craft/craft_building_window.h"
#include "windows/framework/windows_manager.h"
#include "windows/orders/order_window.h"
#include "windows/producers/resource_window.h"
#include "windows/shortage/not_enough_window.h"
#include "windows/warehouse/warehouse_window.h"

namespace {

// The comma fold closes the windows from left to right, in the order listed.
template <class... Windows>
void CloseAll(WindowsManager& windows) {
    (windows.DestroyIfOpen<Windows>(), ...);
}

} // namespace

void ProduceButton::Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<RegionManager> region,
                              std::shared_ptr<LoginManager> login, std::shared_ptr<Buildings> catalog,
                              std::shared_ptr<ExtendedPocket> pocket) {
    _windows = std::move(windows);
    _region = std::move(region);
    _login = std::move(login);
    _catalog = std::move(catalog);
    _pocket = std::move(pocket);
}

void ProduceButton::Init(const std::vector<int>& resourceIds, ResourceHistory steps) {
    _steps = std::move(steps);
    // With ids 3 and 7, of which only 7 can be crafted, the choice is 7; if neither can, it is 3.
    // An empty list gives 0, and the next line hides the button.
    _possibleItem = FindCraftBuilding(resourceIds).value_or(resourceIds.empty() ? 0 : resourceIds.front());
    _activeRoot->SetActive(!resourceIds.empty() && !CurrencyTypeExtentions::IsCurrency(_possibleItem));
    _produce->SetListener(this, &ProduceButton::Produce);
}

// Returns the id of a resource, not of a building.
std::optional<int> ProduceButton::FindCraftBuilding(const std::vector<int>& resourceIds) const {
    const auto found = std::ranges::find_if(resourceIds, [this](int id) { return CanCraft(id); });
    return found == resourceIds.end() ? std::nullopt : std::optional(*found);
}

bool ProduceButton::CanCraft(int resourceId) const {
    const auto makesIt = [&](const Building& building) { return CanCraft(building, resourceId); };
    // The pocket is computed only when no building in the region fits.
    return _region->Buildings().Find(makesIt) || std::ranges::any_of(_pocket->Compute(), makesIt);
}

bool ProduceButton::CanCraft(const Building& building, int resourceId) const {
    // Buildings of other players in the region do not count, even if they have the recipe.
    return building.ownerId == _login->Login().Current().UserId && _catalog->TryGetRecipe(building, resourceId);
}

void ProduceButton::Produce() {
    CloseAll<WarehouseWindow, HudWindow, NotEnoughWindow, OrderWindow, ContestOrderWindow, CraftBuildingWindow,
             CraftBuildingShortWindow>(*_windows);
    _windows->GetOrSpawn<ResourceWindow>()->Init(_possibleItem, _steps);
}
