/*
 * Joins the catalogs with a building to make its recipes and the calculation of what crafting them
 * takes.
 */
#include "windows/recipes/recipe_book.h"

#include "windows/recipes/craft_need.h"

std::shared_ptr<ExtendedReceipt> RecipeBook::Receipt(const Building& building, const Craft::Recipe& recipe,
                                                     int index) const {
    const auto receipt = std::make_shared<ExtendedReceipt>(recipe, index, resources->Catalog().Current(),
                                                           constants->Catalog().Current().secsPerOneEnergy);
    receipt->Update(building);
    return receipt;
}

std::vector<std::shared_ptr<ExtendedReceipt>> RecipeBook::Receipts(const Building& building) const {
    // Held by value, so the references that the loop takes into its recipes stay valid.
    const Craft craft = buildings->TryGetCraft(building).value_or(Craft());
    std::vector<std::shared_ptr<ExtendedReceipt>> receipts;
    // The index is the recipe's position, by which the building's speed and amount bonuses are
    // looked up. Leaving a recipe out without counting it would give the later ones the wrong
    // bonuses.
    for (int index = 0; const Craft::Recipe& recipe : craft.recipes)
        receipts.push_back(Receipt(building, recipe, index++));
    return receipts;
}

std::shared_ptr<CraftNeed> RecipeBook::Need(const UnitPtr<Building>& building, ReceiptPtr receipt,
                                            const LiveItems& warehouse) const {
    // The energy limit and income speed are read once here; a later change needs a new CraftNeed.
    return std::make_shared<CraftNeed>(building, buildings->GetMaxEnergy(building->Current().schemeId),
                                       constants->Catalog().Current().GetEnergyIncomeSpeed(), std::move(receipt),
                                       warehouse, resources->Catalog().Current());
}
