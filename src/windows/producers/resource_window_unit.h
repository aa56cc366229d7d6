/*
 * Declares the row for a single producer, which its owner keeps in a pool and fills through Init.
 * The row follows its building, sorts its state into one of the cases and shows the objects meant
 * for that case. It makes no decision about other rows: selection, crafting, moving to a building
 * and placing one are passed to the owner as Actions, and the owner reads the getters to order the
 * rows.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/widgets.h"
#include "foundation/pools/fabric.h"
#include "foundation/prelude.h"
#include "foundation/widgets/localized_text_args.h"
#include "server/records/building.h"
#include "state/catalogs/buildings.h"
#include "state/catalogs/constants.h"
#include "state/catalogs/resources.h"
#include "state/prices/building_build_price_func.h"
#include "state/prices/enough_checker.h"
#include "windows/displays/resource_price.h"
#include "windows/producers/resource_history.h"
#include "windows/recipes/extended_receipt.h"
#include "windows/recipes/live_items.h"
#include "windows/recipes/recipe_book.h"

class BuildingDisplay;
class BuildingUpgradePrice;
class CraftButtons;
class EnergyAmountSlider;
class TownhallPointer;
class WindowsManager;

/// One of the player's buildings, built or not, that can make the resource shown.
class ResourceWindowUnit : public Component {
public:
    using Fabric = ::Fabric<ResourceWindowUnit>;

    // Ready and NeedLevel are for placed buildings, told apart by whether the recipe is open.
    // NeedBuild and NeedTownhall are for unplaced ones, told apart by the townhall's level.
    enum class Case { Ready, NeedLevel, NeedBuild, NeedTownhall };

    /// What is shown in one case only.
    struct CaseCategory {
        Case _case;
        std::vector<Ref<SceneObject>> _objects;
    };

    // What the owner does for the row. onCrafted gets the count alone, because the owner has
    // already bound the building's id to it.
    struct Actions {
        std::function<void(ResourceWindowUnit&)> onSelected;
        std::function<void(float count)> onCrafted;
        std::function<void(const UnitPtr<Building>&)> onTranzited;
        std::function<void(const Building&)> onTryBuild;
    };

    Ref<ui::Button> _select, _tranzit, _tranzitToTownhall, _levelUp, _build;
    Ref<engine::Animator> _animator;
    /// Triggers.
    std::string _expand, _reduce;
    // Labels that take the building's id as their argument, set at Init.
    std::vector<Ref<LocalizedTextArgs>> _ids;
    Ref<LocalizedTextArgs> _level, _minTownhallLevel;
    Ref<ui::Text> _energyPerCraft, _amount;
    Ref<ui::Image> _resourceImage, _resourceBackground;
    Ref<BuildingDisplay> _display;
    Ref<EnergyAmountSlider> _energy;
    Ref<CraftButtons> _craftButtons;
    /// Shown for a special building, and for a placed one.
    std::vector<Ref<SceneObject>> _nftParts, _buildedRoots;
    // One entry for each case that has objects of its own. A case without an entry simply hides
    // the objects of the others.
    std::vector<CaseCategory> _cases;
    /// The prices of the next level and of building, each with what the player holds of it.
    Ref<BuildingUpgradePrice> _price;
    ResourcesPrice _buildPrice;
    Ref<ResourceAvalablePrice> _avalable, _avalableBuildPrice;

    /// Throws when the building has no recipe for the resource.
    void Init(int resourceId, UnitPtr<Building> building, LiveItems warehouse, Actions actions,
              const ResourceHistory& history);
    // Changes the animation only. Which row is expanded is remembered by the owner, which must
    // reduce the former one itself.
    void Expand() { Trigger(_expand, _reduce); }
    void Reduce() { Trigger(_reduce, _expand); }

    // Valid after Init; before it there is no receipt to refer to. A later Init replaces the
    // object, so don't keep the reference across one.
    const ExtendedReceipt& Receipt() const { return *_receipt; }
    // Follows the building: UpdateState works it out again on each update, unlike BuildingLevel.
    Case CurrentCase() const { return _case; }
    int CurrentEnergy() const;
    /// As it was at Init.
    int BuildingLevel() const { return _buildingLevel; }
    /// Goods for each point of energy.
    float ProductionPower() const;

private:
    void Construct(std::shared_ptr<Buildings> buildings, std::shared_ptr<Resources> resources,
                   std::shared_ptr<Constants> constants, std::shared_ptr<WindowsManager> windows,
                   std::shared_ptr<EnoughChecker> checker, std::shared_ptr<TownhallPointer> townhall,
                   std::shared_ptr<BuildingBuildPriceFunc> buildPriceFunc);
    INJECT(Construct);
    // Ends the subscription with the row, so that a later change of the building can't call into a
    // destroyed component.
    void OnDestroy() override { _sub.Dispose(); }
    // Sets one animator trigger and clears its opposite.
    void Trigger(const std::string& wanted, const std::string& outdated);
    void BindButtons();
    void ShowRecipe();
    void UpdateState(const Building& building);
    Case CaseOf(const Building& building) const;
    void Build();

    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<EnoughChecker> _checker;
    std::shared_ptr<TownhallPointer> _townhall;
    std::shared_ptr<BuildingBuildPriceFunc> _buildPriceFunc;
    RecipeBook _book;
    UnitPtr<Building> _building;
    // Replaced at Init, then updated in place as the building changes.
    std::shared_ptr<ExtendedReceipt> _receipt;
    // What the player holds, handed to the widgets that compare a price or the ingredients with
    // it.
    LiveItems _warehouse;
    Actions _actions;
    Case _case = Case::Ready;
    int _buildingLevel = 0;
    Subscription _sub;
};
