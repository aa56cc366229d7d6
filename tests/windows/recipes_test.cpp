/*
 * Checks the arithmetic behind crafting: yield and energy cost with bonuses, how many pieces the
 * stock allows, how an ingredient reads, and how buildings rank. The fixture holds one recipe,
 * three bars from two ore each, and the tests change that recipe or the building around it.
 */
#include "engine/ui/text.h"
#include "foundation/reflection/reflection_extentions.h"
#include "server/records/building.h"
#include "server/records/resource.h"
#include "server/records/warehouse_item.h"
#include "state/catalogs/buildings.h"
#include "support/engine_test.h"
#include "windows/building_info/craft_ranks.h"
#include "windows/recipes/craft_need.h"
#include "windows/recipes/extended_receipt.h"
#include "windows/recipes/templates.h"

namespace {

struct Recipes : EngineTest {
    std::vector<Resource> resources{{.id = 1, .tId = "ore"},
                                    {.id = 2, .tId = "bar", .craft = {{3, 600, {{"ore", 2}}}}}};
    Craft::Recipe recipe{.resourceId = 2, .recipe = "bar", .reqBuildLevel = 2, .speed = 1.5f, .bonus = 2};

    // Builds a new receipt on each call, so a test can edit resources between calls and see the
    // effect.
    CraftNeed Need(int energy, float ore) const {
        const auto receipt = std::make_shared<ExtendedReceipt>(recipe, 0, resources, 60);
        receipt->Update(20, 10, 2);
        return {std::make_shared<Updatable<Building>>(Building{.energy = energy}),   100,      0, receipt,
                {std::make_shared<Updatable<WarehouseItem>>(WarehouseItem{1, ore})}, resources};
    }
};

TEST_F(Recipes, BonusesOfTheRecipesOwnSlotRaiseTheYieldAndLowerTheCost) {
    ExtendedReceipt receipt(recipe, 1, resources, 60);
    // The receipt is for slot 1, so the 99s in slot 0 must be ignored. The yield is 3 × (2 + 0.10)
    // = 6.3, a gain of 110%. The cost is 600 / 60 / (1.5 + 0.20) = 5.88, against 600 / 60 / 1.5 =
    // 6.67 without the building's bonus. Level 1 is below the required 2, so the recipe is closed.
    receipt.Update(Building{.level = 1, .bonus = {.amount = {99, 10}, .speed = {99, 20}}});
    EXPECT_FLOAT_EQ(receipt.Amount(), 6.3f);
    EXPECT_FLOAT_EQ(receipt.AmountValue().Percents.Result, 110);
    EXPECT_NEAR(receipt.EnergyCost(), 5.88, 0.01);
    EXPECT_NEAR(receipt.EnergyCostValue().Base, 6.67, 0.01);
    EXPECT_FALSE(receipt.Open());

    receipt.Update(Building{.level = 2});
    EXPECT_EQ(receipt.Amount(), receipt.AmountValue().Base);
    EXPECT_TRUE(receipt.Open());
}

TEST_F(Recipes, TheScarcerOfEnergyAndIngredientsLimitsTheCountAndWhatIsFreeDoesNot) {
    // One craft costs about 5.88 energy, so 17 pays for two; three come to 17.65, expected as 18.
    EXPECT_EQ(Need(17, 100).GetMaxCraftCount(), 2);
    EXPECT_EQ(Need(17, 100).GetNeededEnergy(3), 18);
    // Here ore is the limit: 7.9 / 2 = 3.95, and only whole crafts count.
    EXPECT_EQ(Need(100, 7.9f).GetMaxCraftCount(), 3);

    // An ingredient with a count of 0 sets no limit, even with no ore in stock, so energy decides
    // again.
    resources[1].craft->reqs[0].count = 0;
    EXPECT_EQ(Need(17, 0).GetMaxCraftCount(), 2);
    // No crafting time means no energy cost. The two ore entries add up to 3 a craft, so 9 ore
    // makes 3; the first entry alone would allow 4.
    resources[1].craft = {3, 0, {{"ore", 2}, {"ore", 1}}};
    EXPECT_EQ(Need(0, 9).GetMaxCraftCount(), 3);
}

TEST_F(Recipes, AnIngredientReadsTheWholeStockOverTheNeedInSevenDigits) {
    const ResourceGroupInnerUnits units = recipes::Ingredients(SceneObject::Create("Row"));
    const auto stock = std::make_shared<Updatable<WarehouseItem>>(WarehouseItem{0, 12.9f});
    units.Init({{"ore", 1.1f * 3}}, *std::make_shared<Resources>(), {stock});
    // The label is fetched once; the later stock update must reach it without another Init.
    const ui::Text& amount = *dynamic_cast<ResouceGroupInnerTextUnit&>(*units._innerUnits[0])._amount;
    EXPECT_EQ(amount.GetText(), "12/3.3");
    stock->Update({0, 123456789.f});
    // The stock drops its fraction, 12.9 to 12, while the need keeps it. Seven digits hide float
    // noise in 1.1f × 3 and turn 123456789 into 123456800.
    EXPECT_EQ(amount.GetText(), "123456800/3.3");
}

TEST_F(Recipes, EqualBuildingsShareTheBetterRank) {
    std::vector<Building> buildings;
    for (const int bonus : {50, 150, 0, 100, 100}) {
        // Ids run from 1 in the order of the bonuses, and the recipe in the details is what lets a
        // building be ranked for that resource.
        buildings.push_back({.buildingId = static_cast<int>(buildings.size()) + 1,
                             .bonus = {.amount = {bonus}},
                             .details = Json::MakeObject({{"craft", ToJson(Craft{{recipe}})}})});
    }
    const CraftRanks ranks(buildings, Buildings());
    std::vector<CraftRank> found;
    for (const Building& building : buildings) found.push_back(ranks.Get(building.buildingId, recipe.resourceId));
    using enum CraftRank;
    // The two bonuses of 100 hold the second and third places and both get A, the rank of the
    // better place.
    EXPECT_EQ(found, (std::vector{D, S, D, A, A}));
    EXPECT_EQ(CraftRanks::ComputeRank(4, 8), C);
}

} // namespace
