/*
 * Shows what a building's next level brings, lets the player pick a bonus and buys the level. Init
 * binds the buttons, has Show draw the present level and subscribes to the building, so that Show
 * runs again when the level changes. Show calls InitOptions, whose toggles lead to
 * SetActiveUpgrade; that stores the choice and previews its effect. OnTapBuy sends the chosen
 * index to the region and, once the level is bought, replaces this window with the level-up
 * window.
 */
#include "windows/upgrade/building_upgrade_window.h"

#include "foundation/utility/text_formatting.h"
#include "services/analytics/events.h"
#include "windows/framework/dialogs/waiting_window.h"
#include "windows/framework/windows_manager.h"
#include "windows/recipes/extended_receipt.h"
#include "windows/upgrade/building_level_up_window.h"

namespace {

using Logger = Log<BuildingUpgradeWindow>;
using TextFormatting::FormatXdotXX;

constexpr const char* kEnergyIcon = "energy";

/// An icon as it stands in a text.
const std::string& Inline(const std::string& iconName) {
    return Global<ResourceIcons>()[iconName].Name();
}

} // namespace

void BuildingUpgradeWindow::Construct(Ref<PreviewGenerator> previewGenerator, std::shared_ptr<RegionManager> region,
                                      std::shared_ptr<WindowsManager> windows,
                                      std::shared_ptr<Core::Managers::Constants> constants,
                                      std::shared_ptr<Resources> resources, std::shared_ptr<Buildings> buildings,
                                      std::shared_ptr<GameAnalytics> analytics) {
    _previewGenerator = std::move(previewGenerator);
    _region = std::move(region);
    _windows = std::move(windows);
    _constants = std::move(constants);
    _resources = std::move(resources);
    _buildings = std::move(buildings);
    _analytics = std::move(analytics);
}

void BuildingUpgradeWindow::Init(UnitPtr<Building> building) {
    _building = std::move(building);
    for (const auto& price : _prices) price->Init(_building);
    CloseOn(_exitButtons);
    _buyButton->SetListener(this, &BuildingUpgradeWindow::OnTapBuy);
    Show(_building->Current());
    // The building may rise meanwhile, on another device of the player's, and the server charges for the level it
    // holds.
    _buildingSubscription.Dispose();
    _buildingSubscription = _building->Subscribe(this, [this](const Building& record) {
        // Records at the level already shown are passed over, so a change in some other field does
        // not wipe out the player's choice.
        if (record.level != _shownLevel) Show(record);
    });
}

void BuildingUpgradeWindow::Show(const Building& record) {
    _shownLevel = record.level;
    // A choice belongs to the level it was offered for; kept across a redraw, its index would be
    // sent for a different set of choices.
    _selectedUpgrade.reset();
    _previewGenerator->Generate(record, _buildingImage);
    _name->SetArgs(CatalogBuildingExtentions::GetName(_buildings->Get(record.schemeId)));
    _currentLevel->SetText(ToText(record.level));
    // Added in 64 bits, so the sum cannot overflow even at the largest int.
    _nextLevel->SetText(ToText(record.level + int64_t{1}));
    InitOptions();
    _buildingsDelta->Init(record.schemeId, record.level);
    _workersDelta->Init(record.schemeId, record.level);
}

void BuildingUpgradeWindow::InitOptions() {
    const auto craft = _buildings->TryGetCraft(_building->Current());
    SetAllActive(_optionsRoots, craft.has_value());
    // Without a craft there is nothing to choose and buying is open at once. With one, the window
    // stays locked until an option is turned on.
    SetState(!craft);
    if (!craft) return Logger::Info("Building doesn't have Craft!");

    const Building& building = _building->Current();
    // Options are used again from level to level, so each pass below must either initialise an
    // option or mark it unavailable; otherwise it would keep its former content.
    _optionsPool.SetLength(building.nextUpgChoice.size());
    for (size_t position = 0; position < building.nextUpgChoice.size(); ++position) {
        const auto option = _optionsPool[position];
        const auto upgrade = building.TryGetUpgrade(position, *craft);
        if (!upgrade) {
            // The server offers what the building cannot make; the other choice may still be had.
            Logger::Warn(Format("Upgrade choice {0} names no recipe of building with id {1}",
                                building.nextUpgChoice[position], building.buildingId));
            option->ShowUnavailable();
            continue;
        }
        const Sprite icon = Global<ResourceIcons>()[GetRecipe(upgrade->ReceipeIndex).resourceId];
        // Shown again for a new level, nothing is chosen yet.
        option->_toggle->SetIsOnWithoutNotify(false);
        // The upgrade is copied into the callback, since the local one ends with this pass of the
        // loop while the toggle may call much later.
        option->Init(upgrade->Type, BonusPercent(upgrade->Type), icon, [this, upgrade = *upgrade, option](bool on) {
            // Switching from one option to another also turns the old one off; acting on that
            // could undo the new choice.
            if (!on) return;
            SetState(true);
            SetActiveUpgrade(upgrade);
            EnableClosestArrow(option->Node().Position());
        });
    }
}

void BuildingUpgradeWindow::SetState(bool interactable) {
    SetAllActive(_locked, !interactable);
    SetAllActive(_interactable, interactable);
}

Craft::Recipe BuildingUpgradeWindow::GetRecipe(int index) const {
    const auto craft = _buildings->TryGetCraft(_building->Current());
    // The range is tested before the cast, as a negative index would turn into a huge size_t. An
    // index out of range, or a building without a craft, yields an empty recipe and a warning.
    if (craft && index >= 0 && index < std::ssize(craft->recipes)) return craft->recipes[static_cast<size_t>(index)];
    Logger::Warn(Format("Unable to find a recipe with index {0} for building with id {1}", index,
                        _building->Current().buildingId));
    return {};
}

void BuildingUpgradeWindow::SetActiveUpgrade(const BuildingUpgrade& upgrade) {
    _selectedUpgrade = upgrade;
    const Building& building = _building->Current();
    const int index = upgrade.ReceipeIndex;
    const Craft::Recipe recipe = GetRecipe(index);
    const std::string& goods = Inline(_resources->Get(recipe.resourceId).icon);
    const bool faster = upgrade.Type == BonusType::Speed;

    ExtendedReceipt receipt(recipe, index, _resources->Catalog().Current(),
                            _constants->Catalog().Current().secsPerOneEnergy);
    // The receipt is computed twice: here with the building's present bonuses, below with those
    // after the upgrade. The text for the present shows only the figure that the choice improves,
    // energy for Speed and yield otherwise.
    receipt.Update(building);
    _currentParams->SetArgs(FormatXdotXX(faster ? receipt.EnergyCost() : receipt.Amount()),
                            faster ? Inline(kEnergyIcon) : goods);

    const int percent = BonusPercent(upgrade.Type);
    // The chosen percent is added to one bonus only. With speed 10, amount 5, level 3 and a gain
    // of 20, Speed gives 30, 5 and level 4, while Volume gives 10, 25 and level 4.
    receipt.Update(building.GetSpeedBonus(index) + (faster ? percent : 0),
                   building.GetAmountBonus(index) + (faster ? 0 : percent), building.level + 1);
    _nextParams->SetArgs(FormatXdotXX(receipt.Amount()), goods, FormatXdotXX(receipt.EnergyCost()),
                         Inline(kEnergyIcon));
}

void BuildingUpgradeWindow::EnableClosestArrow(Vec3 position) {
    // On a tie the first arrow wins. With no arrows the result is the end iterator, but then the
    // loop below has no pass in which to dereference it.
    const auto closest = std::ranges::min_element(
        _arrows, {}, [&](const auto& arrow) { return glm::distance(arrow->Position(), position); });
    for (const auto& arrow : _arrows) arrow->SetActive(arrow == *closest);
}

Task<> BuildingUpgradeWindow::OnTapBuy() {
    // With nothing chosen, as for a building without a craft, a default index is sent.
    const BonusUpgradeIndex bonus = _selectedUpgrade ? _selectedUpgrade->Index : BonusUpgradeIndex{};
    const Building upgraded = co_await _windows->Spawn<WaitingWindow>()->Init(
        [&] { return _region->LevelUp(_building->Current().buildingId, bonus); });
    // The window may have been destroyed during the wait, so its members must not be touched
    // before this check.
    if (!Exists()) co_return;

    const BuildingUpgrade chosen = _selectedUpgrade.value_or(BuildingUpgrade());
    _analytics->Send(BuildingUpgraded(upgraded, chosen.ResourceId, ToText(chosen.Type), BonusPercent(chosen.Type),
                                      _prices.front()->Price()));
    Close();
    _windows->Spawn<BuildingLevelUpWindow>()->Init(upgraded);
}
