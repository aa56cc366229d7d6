/*
 * Combines a recipe's own multipliers with a building's bonuses into the yield and energy cost of
 * one craft. The constructor looks up the fixed data of the product, and each Update recalculates
 * all derived values from it, so repeated calls do not pile up bonuses.
 */
#include "windows/recipes/extended_receipt.h"

ExtendedReceipt::ExtendedReceipt(Craft::Recipe recipe, int receipeIndex, const std::vector<Resource>& resources,
                                 float secsPerEnergy)
    : _recipe(std::move(recipe)), _recipeIndex(receipeIndex), _secsPerEnergy(secsPerEnergy) {
    const auto product = std::ranges::find(resources, _recipe.resourceId, &Resource::id);
    if (product == resources.end() || !product->craft)
        throw InvalidOperationError(Format("Resource {0} cannot be crafted", _recipe.resourceId));
    _craft = *product->craft;
    _craftCategory =
        CraftCategoryEnumExtensions::GetString(product->craftCategory.value_or(CraftCategoryEnum::Mechanics));
}

void ExtendedReceipt::Update(const Building& building) {
    Update(static_cast<float>(building.GetSpeedBonus(_recipeIndex)),
           static_cast<float>(building.GetAmountBonus(_recipeIndex)), building.level);
}

void ExtendedReceipt::Update(float speedBonusPercent, float amountBonusPercent, int buildingLevel) {
    // The bonuses add up instead of multiplying. With a recipe bonus of 1.2, a building bonus of
    // 30 and a count of 10, Base is 12, Percents are 20 + 30 and Result is 15.
    _amount = {.Percents = {(_recipe.bonus - 1) * 100, amountBonusPercent},
               .Base = _recipe.bonus * _craft.resultCount,
               .Result = _craft.resultCount * (amountBonusPercent / 100 + _recipe.bonus)};
    // Speed divides, so a bonus lowers the cost: time 60, speed 1, 6 seconds per energy and a
    // bonus of 100 give Base 10 and Result 5.
    _energyCost = {.Percents = {(_recipe.speed - 1) * 100, speedBonusPercent},
                   .Base = _craft.time / (_recipe.speed * _secsPerEnergy),
                   .Result = _craft.time / ((speedBonusPercent / 100 + _recipe.speed) * _secsPerEnergy)};
    _open = buildingLevel >= _recipe.reqBuildLevel;
    // Comes last, so listeners read the new values together.
    _updated.Emit();
}
