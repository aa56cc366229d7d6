/*
 * Shows one building as a producer of a resource, with its recipe, its energy and what stands in
 * the way of using it. Init finds the recipe, subscribes to the building and sets up the child
 * widgets; from then on UpdateState refreshes the recipe, the case and the building price when the
 * record changes. Clicks go to the owner through _actions, except for levelling up, which the
 * price widget handles, and a build that the player can't afford, which opens the shortage window.
 */
#include "windows/producers/resource_window_unit.h"

#include "foundation/utility/text_formatting.h"
#include "server/records/resource.h"
#include "state/building/townhall_pointer.h"
#include "state/client_catalogs/craft_category_catalog.h"
#include "state/client_catalogs/resource_icons.h"
#include "windows/build_menu/building_display.h"
#include "windows/craft/craft_buttons.h"
#include "windows/energy/energy_sliders.h"
#include "windows/framework/windows_manager.h"
#include "windows/shortage/not_enough_window.h"
#include "windows/upgrade/building_upgrade_price.h"

void ResourceWindowUnit::Construct(std::shared_ptr<Buildings> buildings, std::shared_ptr<Resources> resources,
                                   std::shared_ptr<Constants> constants, std::shared_ptr<WindowsManager> windows,
                                   std::shared_ptr<EnoughChecker> checker, std::shared_ptr<TownhallPointer> townhall,
                                   std::shared_ptr<BuildingBuildPriceFunc> buildPriceFunc) {
    _windows = std::move(windows);
    _checker = std::move(checker);
    _townhall = std::move(townhall);
    _buildPriceFunc = std::move(buildPriceFunc);
    _book = {std::move(buildings), std::move(resources), std::move(constants)};
}

void ResourceWindowUnit::Init(int resourceId, UnitPtr<Building> building, LiveItems warehouse, Actions actions,
                              const ResourceHistory& history) {
    _building = std::move(building);
    _warehouse = std::move(warehouse);
    _actions = std::move(actions);

    const Building& record = _building->Current();
    const auto found = _book.buildings->TryGetRecipe(record, resourceId);
    if (!found) throw NullReferenceError(Format("Building id:{0} dont have craft", record.buildingId));
    // Made before the subscription below, because UpdateState works on _receipt.
    _receipt = _book.Receipt(record, found->recipe, found->receipeIndex);
    _buildingLevel = record.level;

    // Units are pooled and get another building on a later Init, so the former one must stop
    // driving this unit.
    _sub.Dispose();
    _sub = Follow(*_building, this, &ResourceWindowUnit::UpdateState);

    for (const auto& id : _ids) id->SetArgs(record.buildingId);
    for (const auto& part : _nftParts) part->SetActive(record.isNFT);
    _energy->Init(_building);
    _craftButtons->Init(_book.Need(_building, _receipt, _warehouse), _actions.onCrafted, history);
    _price->Init(_building);
    // Reads the price that _price has just worked out, so it has to follow that Init.
    _avalable->Init(_price->Price(), _warehouse);
    BindButtons();
}

void ResourceWindowUnit::BindButtons() {
    _select->SetListener(this, [this] { _actions.onSelected(*this); });
    _tranzit->SetListener(this, [this] { _actions.onTranzited(_building); });
    // The pointer shares ownership with _townhall but points at its updatable record, so the
    // townhall can go through the same callback as an ordinary building.
    _tranzitToTownhall->SetListener(this, [this] { _actions.onTranzited({_townhall, &_townhall->Updatable()}); });
    _levelUp->SetListener(this, [this] { _price->TryUp(_building, *_checker, *_windows); });
    _build->SetListener(this, &ResourceWindowUnit::Build);
}

void ResourceWindowUnit::ShowRecipe() {
    const Sprite& icon = Global<ResourceIcons>()[_receipt->ResourceId()];
    _energyPerCraft->SetText(TextFormatting::FormatXdotXX(_receipt->EnergyCost()));
    _amount->SetText(TextFormatting::FormatXdotXX(_receipt->Amount()));
    _resourceImage->SetSprite(icon);
    _resourceBackground->SetColor(Global<CraftCategoryCatalog>()[_receipt->CraftCategory()].Color());
    _level->SetArgs(icon.Name(), _receipt->ReqBuildLevel());
}

// The receipt is updated first: ShowRecipe prints its figures, and CaseOf asks it whether the
// recipe is open at the building's level.
void ResourceWindowUnit::UpdateState(const Building& building) {
    _display->Init(building);
    _receipt->Update(building);
    ShowRecipe();

    _case = CaseOf(building);
    for (const CaseCategory& category : _cases) {
        // Objects of the other cases are switched off in the same pass. One listed under two cases
        // would keep whatever the later entry sets, so list each under a single case.
        for (const auto& object : category._objects) object->SetActive(category._case == _case);
    }
    for (const auto& root : _buildedRoots) root->SetActive(building.IsPlaced());

    // A placed building has no use for a building price, so the price is computed for unplaced
    // ones alone.
    if (!building.IsPlaced()) {
        const ResourcePairs price = _book.resources->Format(_buildPriceFunc->Compute(building));
        _buildPrice.Init(price);
        _avalableBuildPrice->Init(price, _warehouse);
    }
    _minTownhallLevel->SetArgs(building.MinTownhallLevel());
}

ResourceWindowUnit::Case ResourceWindowUnit::CaseOf(const Building& building) const {
    if (building.IsPlaced()) return _receipt->Open() ? Case::Ready : Case::NeedLevel;
    // Reaching the minimum is enough: with a minimum of 4, a townhall at level 3 gives
    // NeedTownhall and one at level 4 gives NeedBuild.
    return _townhall->CurrentLevel() < building.MinTownhallLevel() ? Case::NeedTownhall : Case::NeedBuild;
}

int ResourceWindowUnit::CurrentEnergy() const {
    return _energy->CurrentEnergy();
}

float ResourceWindowUnit::ProductionPower() const {
    // Avoids a division by zero and ranks free recipes high. An amount of 5 for 2 energy gives
    // 2.5, while 5 for nothing counts as 5 / 0.01 = 500.
    constexpr float kCostOfFree = 0.01f;
    return _receipt->Amount() / (_receipt->EnergyCost() == 0 ? kCostOfFree : _receipt->EnergyCost());
}

void ResourceWindowUnit::Trigger(const std::string& wanted, const std::string& outdated) {
    // Expand and Reduce can follow each other at once. Clearing the opposite trigger keeps one
    // that hasn't been consumed yet from playing after the wanted one.
    _animator->ResetTrigger(outdated);
    _animator->SetTrigger(wanted);
}

void ResourceWindowUnit::Build() {
    // A copy, since onTryBuild closes the window that holds this unit, and the record must outlive
    // that.
    const Building building = _building->Current();
    // The price is computed afresh at the click. When the check fails, `deficit` carries what is
    // lacking to the window.
    if (ResourcePairs deficit; !_checker->Check(_buildPriceFunc->Compute(building), deficit))
        return _windows->Spawn<NotEnoughWindow>()->Init(deficit);
    _actions.onTryBuild(building);
}
