/*
 * Tests the tables that the game reads from the server, the ones it holds itself, and the price
 * and wording rules built on them. The fixture registers Buildings and Resources with one Catalogs
 * object and has the server answer both from asset files. Registering reads nothing: tests that
 * need real data await UpdateAll first, while others check what is given before that or for
 * unknown ids.
 */
#include "state/catalogs/catalogs.h"

#include "state/catalogs/buildings.h"
#include "state/catalogs/constants.h"
#include "state/catalogs/contest_info.h"
#include "state/catalogs/quest_templates.h"
#include "state/catalogs/resources.h"
#include "state/client_catalogs/avatar_catalog.h"
#include "state/client_catalogs/craft_category_catalog.h"
#include "state/client_catalogs/offer_frames_catalog.h"
#include "state/client_catalogs/quest_template_type_catalog.h"
#include "state/client_catalogs/requiroment_description_catalog.h"
#include "state/client_catalogs/resource_catalog.h"
#include "state/client_catalogs/resource_icons.h"
#include "state/client_catalogs/reward_catalog.h"
#include "state/prices/price_rules.h"
#include "support/managers_test.h"

namespace {

class GameCatalogs : public ManagersTest {
public:
    GameCatalogs() {
        server.Answer("getBuildingsData", engine::Assets::ReadText("world/buildings.json"));
        server.Answer("getResourcesData", engine::Assets::ReadText("world/resources.json"));
    }

    std::shared_ptr<Catalogs> catalogs = std::make_shared<Catalogs>(server.requester);
    std::shared_ptr<Buildings> buildings = catalogs->Register<Buildings>();
    std::shared_ptr<Resources> resources = catalogs->Register<Resources>();
};

TEST_F(GameCatalogs, AreReadOnceARunEvenWhenOneFails) {
    // Constants has no answer prepared, so it is the one that fails; the others must load all the
    // same.
    const auto unanswered = catalogs->Register<Constants>();
    const auto contests = catalogs->Register<ContestInfo>();
    // Places 2 to 3 share one reward, so asking for place 3 of contest 4 tests a range and not an
    // exact match. Contest 5 is not listed and gives an empty result.
    server.Answer("getContestData", R"([{"contestId":4,"positions":[{"positionFrom":1,"positionTo":1,"reward":[]},
        {"positionFrom":2,"positionTo":3,"reward":[{"resource":"gold","count":5}]}]}])");
    // Three cases are told apart: 2000 while the table is not loaded, 100 from the file for scheme
    // 101, and 0 for a scheme that the loaded table lacks.
    EXPECT_EQ(buildings->GetMaxEnergy(101), 2000);
    Await(catalogs->UpdateAll(true));
    EXPECT_FALSE(unanswered->Catalog().Exists());
    EXPECT_EQ(buildings->GetMaxEnergy(101), 100);
    EXPECT_EQ(buildings->GetMaxEnergy(99), 0);
    EXPECT_EQ(buildings->TryGetRecipe({.schemeId = 101}, 12)->receipeIndex, 1);
    EXPECT_EQ(contests->Catalog().Current().GetRewards(4).at(3).at(0).count, 5);
    EXPECT_TRUE(contests->Catalog().Current().GetRewards(5).empty());

    server.TakeSent();
    // A second round sends nothing, not even for Constants, which still has no data.
    Await(catalogs->UpdateAll(true));
    EXPECT_TRUE(server.TakeSent().empty());
}

TEST_F(GameCatalogs, MistakesInRegistrationAreOnlyLogged) {
    EXPECT_FALSE(catalogs->Register<Buildings>());
    EXPECT_EQ(log.TakeErrors("Catalog already contains definition for"), 1);

    server.Answer("getQuestsData", R"({"templates":[{"name":"no id"},{"id":3,"name":"third"}]})");
    // Get for a type that nobody registered logs an error but still hands out a catalog, which
    // then loads without UpdateAll.
    const auto late = catalogs->Get<QuestTemplates>();
    EXPECT_EQ(log.TakeErrors("Catalog does not contain definition for"), 1);
    EXPECT_TRUE(RunUntil([&] { return late->Catalog().Exists(); }));
    EXPECT_EQ(late->GetTemplate(3).name, "third");
    EXPECT_EQ(late->GetTemplate(0).name, "Lost template");
}

TEST_F(GameCatalogs, PricesAreRoundedToReadableSteps) {
    // Exact halves go to the even multiple of the step: 7.5 becomes 8 but 6.5 becomes 6, and in
    // hundreds 1050 becomes 1000 but 1150 becomes 1200. The step grows with the sum.
    const std::pair<float, float> cases[] = {
        {7.5, 8},     {6.5, 6},     {12.5, 10},         {17.5, 20},           {999, 1000},
        {1050, 1000}, {1150, 1200}, {2.5e6, 2'500'000}, {12.5e6, 12'000'000}, {3e9, 3e9}};
    for (const auto& [sum, rounded] : cases) EXPECT_EQ(PriceRules::Round(sum), rounded) << sum;

    const CatalogBuilding scheme{.baseUpgPrice = {{2, {{"gold", 100}, {"wood", 3}}}}};
    const MultiPriceList multipliers{{{"gold", {1, 1, 2.53f}}}};
    // The price table starts at key 2, so level 1 costs nothing.
    EXPECT_TRUE(PriceRules::Upgrade(scheme, 1, multipliers).empty());
    // Level 9 lies beyond both tables, so their last entries apply: 100 × 2.53 = 253, rounded to
    // 255. Wood has no multiplier and stays at 3.
    EXPECT_EQ(ToJson(PriceRules::Upgrade(scheme, 9, multipliers)), ToJson(ResourceAmounts{{"gold", 255}, {"wood", 3}}));
    // A level whose price is more than an integer holds costs that price, not the integer's limit.
    EXPECT_EQ(PriceRules::Upgrade(scheme, 9, {{{"gold", {1, 1, 1e8f}}}}).front().count, 1e10f);
    // Two lots of 1.5 at a price of 2 + 3 make 7.5 + 7.5 = 15. Rounding each lot by the rule above
    // would give 8 + 8 = 16.
    EXPECT_EQ(PriceRules::InGems({{7, 1.5}, {7, 1.5}}, {{.id = 7, .price = {{"a", 2}, {"b", 3}}}}), 15);
}

TEST_F(GameCatalogs, AuthoredOnesFallBackToTheirDefault) {
    EXPECT_EQ(Global<AvatarCatalog>()[2].Id(), 2);
    EXPECT_EQ(Global<AvatarCatalog>()[99].Id(), -1);
    EXPECT_EQ(Global<CraftCategoryCatalog>()[CraftCategoryEnum::Provision].Name(), "provisions");
    EXPECT_EQ(Global<CraftCategoryCatalog>()[std::nullopt].Name(), "other");
    EXPECT_EQ(Global<QuestTemplateTypeCatalog>()[QuestTemplateType::weekly].Id(), QuestTemplateType::weekly);
    // The two catalogs number things differently: reward 3 and resource 2 share a name.
    EXPECT_EQ(Global<RewardCatalog>()[3].Name(), Global<ResourceCatalog>()[2].Name());
    EXPECT_NE(Global<OfferFramesCatalog>()[1], Global<OfferFramesCatalog>()[9]);

    auto& icons = Global<ResourceIcons>();
    // Init runs before the table is loaded, so 25 gives the fallback icon at first. After
    // UpdateAll the real one appears without another Init, so a fallback once given must not be
    // kept.
    icons.Init(resources);
    EXPECT_EQ(icons[25], icons.Get("no such icon"));
    Await(catalogs->UpdateAll(true));
    EXPECT_EQ(icons[25], Sprite("🍞"));
}

TEST_F(GameCatalogs, EveryRequirementIsPutIntoWords) {
    Await(catalogs->UpdateAll(true));
    auto& descriptions = Global<RequiromentDescriptionCatalog>();
    descriptions.Construct(resources, buildings);
    const auto describe = [&](RequirementType type, bool any = false, float goal = 12.5f) {
        // The counter stands at 0 of goal. Scheme 203 and resource 25 are the Bakery and the Bread
        // of the asset files.
        const QuestsManager::Req req{.type = type, .any = any, .schemeId = 203, .resourceId = 25, .counter = {0, goal}};
        EXPECT_EQ(descriptions[req].Type(), type);
        return descriptions[req].GetLong(req);
    };
    // Walks the enum itself, so a kind added later is tested without a change here.
    for (const auto& kind : engine::EnumMembers<RequirementType>()) EXPECT_NE(describe(kind.value), "");
    // Crafted goods are shown as whole numbers, so 12.5 turns into 12, while the building texts
    // keep the fraction.
    EXPECT_EQ(describe(RequirementType::ProduceSpecificGood), "Craft Bread ×12.");
    EXPECT_EQ(describe(RequirementType::BuildBuilding), "Build: Bakery ×12.5.");
    EXPECT_EQ(describe(RequirementType::BuildBuilding, true), "Put up any buildings: 12.5.");
    // A goal beyond what an integer holds is not cut down to its limit.
    EXPECT_EQ(describe(RequirementType::ProduceSpecificGood, false, 3e9f), "Craft Bread ×3000000000.");
    EXPECT_EQ(describe(RequirementType::ProduceSpecificGood, false, 1e30f), "Craft Bread ×1.00AF.");
}

} // namespace
