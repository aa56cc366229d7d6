/*
 * Fills one recipe's row and reports its taps to the owner. Init picks the starting look, wires
 * the two buttons and sets the rank, name, icons and requirements, then passes the cost and the
 * yield to two helpers. Those split each value into base, bonus and total.
 */
#include "windows/building_info/craft_info.h"

#include "foundation/utility/string_extentions.h"
#include "foundation/utility/text_formatting.h"
#include "state/client_catalogs/resource_icons.h"
#include "state/warehouse/warehouse_manager.h"

namespace {

std::string WithSmallFraction(float value) {
    return TextFormatting::FormatXdotXX(value, 70);
}

} // namespace

void CraftInfo::Construct(std::shared_ptr<Resources> resources, std::shared_ptr<WarehouseManager> warehouse) {
    _resources = std::move(resources);
    _warehouse = std::move(warehouse);
}

void CraftInfo::Init(const ExtendedReceipt& receipt, std::function<void(CraftInfo&)> onClicked,
                     std::function<void(int)> onTranzited, CraftRank rank) {
    SetActive(true);
    // An open recipe starts folded and a closed one in its locked look.
    _animator->SetTrigger(receipt.Open() ? _short : _locked);
    // The row doesn't unfold by itself: it hands itself to the owner, which can fold another row
    // first.
    _expand->SetListener(this, [this, onClicked = std::move(onClicked)] { onClicked(*this); });
    // The id is copied into the listener now, so the receipt needn't outlive Init.
    _tranzit->SetListener(this, std::bind_front(std::move(onTranzited), receipt.ResourceId()));

    _rank->SetSprite(_ranks[rank]);
    _reqLevel->SetArgs(receipt.ReqBuildLevel());
    _name->SetText(StringExtentions::FirstCharToUpper(receipt.Name()));
    for (const auto& icon : _icons) icon->SetSprite(Global<ResourceIcons>()[receipt.ResourceId()]);
    _reqs.Init(receipt.Requirements(), *_resources, _warehouse->Items().Collection());
    _emptyReqs->SetActive(receipt.Requirements().empty());

    ShowEnergy(receipt.EnergyCostValue());
    ShowAmount(receipt.AmountValue());
}

void CraftInfo::ShowEnergy(const MutableValue& energy) {
    _baseEnergy->SetText(WithSmallFraction(energy.Base));
    FormatPercent(*_baseEnergyPercent, energy.Percents.Base, true);
    FormatPercent(*_bonusEnergyPercent, energy.Percents.Bonus, true);
    // The total keeps the colour it has; just the base and bonus percentages are coloured by sign.
    FormatPercent(*_totalEnergyPercent, energy.Percents.Result, false);
    for (const auto& total : _totalEnergy) total->SetArgs(WithSmallFraction(energy.Result));
}

// Unlike energy, the yield has no percentage for its total, and its base goes through a different
// number format.
void CraftInfo::ShowAmount(const MutableValue& amount) {
    _baseAmount->SetText(SignificantText(amount.Base));
    FormatPercent(*_baseAmountPercent, amount.Percents.Base, true);
    FormatPercent(*_bonusAmountPercent, amount.Percents.Bonus, true);
    for (const auto& total : _totalAmount) total->SetArgs(WithSmallFraction(amount.Result));
}

void CraftInfo::FormatPercent(ui::Text& text, float percent, bool colored) const {
    text.SetText(Format("{0}%", RoundToInt(percent)));
    // Judged by the value before rounding: -0.3 is written as 0% but gets the negative colour,
    // while exactly 0 gets the positive one.
    if (colored) text.SetColor(percent >= 0 ? _positive : _negative);
}
