/*
 * Declares a recipe row that is driven from outside. Init supplies the recipe, its rank and two
 * callbacks; taps go out through these, and the owner answers with Expand or Collapse.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/widgets.h"
#include "foundation/containers/inspector_dictionary.h"
#include "foundation/prelude.h"
#include "foundation/widgets/localized_text_args.h"
#include "foundation/widgets/text_args.h"
#include "state/catalogs/resources.h"
#include "windows/building_info/craft_ranks.h"
#include "windows/recipes/extended_receipt.h"
#include "windows/recipes/ingredient_units.h"

class WarehouseManager;

/// One recipe's row: its rank, and where its cost and its yield come from.
class CraftInfo : public Component {
public:
    /// Each rank's medal.
    InspectorDictionary<CraftRank, Sprite> _ranks;
    Ref<engine::Animator> _animator;
    /// Triggers.
    std::string _locked, _short, _expanded;
    // The first reports this row to the owner, the second the id of the recipe's resource.
    Ref<ui::Button> _expand, _tranzit;
    Ref<LocalizedTextArgs> _reqLevel;
    Ref<ui::Image> _rank;
    Ref<ui::Text> _name;
    // All get the same sprite, that of the recipe's resource.
    std::vector<Ref<ui::Image>> _icons;
    ResourceGroupInnerUnits _reqs;
    // Active when the recipe requires nothing.
    Ref<SceneObject> _emptyReqs;
    // Colours for percentages; zero counts as positive.
    Color _positive, _negative;
    Ref<ui::Text> _baseEnergy, _baseEnergyPercent, _bonusEnergyPercent, _totalEnergyPercent;
    Ref<ui::Text> _baseAmount, _baseAmountPercent, _bonusAmountPercent;
    // A total may appear in several places of the row, and each gets the same number.
    std::vector<Ref<TextArgs>> _totalEnergy, _totalAmount;

    void Init(const ExtendedReceipt& receipt, std::function<void(CraftInfo&)> onClicked,
              std::function<void(int resourceId)> onTranzited, CraftRank rank);
    // Just fires the trigger; which row is open is remembered by the owner.
    void Expand() { _animator->SetTrigger(_expanded); }
    // Returns to the look that Init gives an open recipe.
    void Collapse() { _animator->SetTrigger(_short); }

private:
    void Construct(std::shared_ptr<Resources> resources, std::shared_ptr<WarehouseManager> warehouse);
    INJECT(Construct);
    void ShowEnergy(const MutableValue& energy);
    void ShowAmount(const MutableValue& amount);
    void FormatPercent(ui::Text& text, float percent, bool colored) const;

    std::shared_ptr<Resources> _resources;
    std::shared_ptr<WarehouseManager> _warehouse;
};
