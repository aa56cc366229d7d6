/*
 * Checks the server's world from two sides. One test breaks a single reference at a time and
 * expects World::Check to throw an error that names the place. The other walks the resources,
 * schemes, goods, offers and quests and expects the client to have the texts, icons, products and
 * dialogues they refer to.
 */
#include "standins/server/world.h"

#include "engine/core/assets.h"
#include "engine/core/lookup.h"
#include "engine/platform/localization.h"
#include "state/client_catalogs/background_catalog.h"
#include "state/client_catalogs/person_catalog.h"
#include "state/client_catalogs/resource_icons.h"
#include "state/products/product_catalog_manager.h"
#include "state/quests/model/dialogs_data.h"
#include "support/engine_test.h"

namespace {

using namespace Core::Quests;
using standins::World;
using WorldContent = EngineTest;

// Speeches form a tree: a Speech is one line, and a Fork holds branches with speeches of their
// own, which are checked by calling this again.
void ExpectPlayable(const Speeches& speeches) {
    for (const ISpeech& element : speeches.Collection()) {
        if (const auto* line = std::get_if<Speech>(&element)) {
            EXPECT_TRUE(engine::Localization::Find(line->Replic.Key)) << line->Replic.Key;
            // The entry's own id is compared with the one asked for, so a catalog that answers an
            // unknown id with some other entry fails too.
            EXPECT_EQ(Global<PersonCatalog>()[line->PersonId].Id(), line->PersonId);
            EXPECT_EQ(Global<BackgroundCatalog>()[line->BackgroundId].Id(), line->BackgroundId);
            continue;
        }
        // Whatever is not a Speech has to be a Fork, or std::get throws.
        EXPECT_EQ(std::get<Fork>(element).Branches().size(), 2u);
        for (const Branch& branch : std::get<Fork>(element).Branches()) ExpectPlayable(branch.Speeches);
    }
}

TEST_F(WorldContent, DanglingReferencesAreNamed) {
    // The cases lean on the order of the data: the last resource has to be the potion and the
    // second scheme the sawmill, as the complaints name them. A change of order there needs a
    // change here.
    const std::pair<void (*)(World&), const char*> cases[] = {
        {[](World& world) { world.resources.back().craft->reqs[0].resource = "mud"; }, "resources.json: potion"},
        {[](World& world) { world.schemes[1].craft->recipes[0].resourceId = 99; }, "buildings.json: sawmill"},
        {[](World& world) { world.settlement.newTown[1].schemeId = 99; }, "settlement.json: newTown"},
        {[](World& world) { world.market.goods[0].store = "attic"; }, "no store attic"},
        {[](World& world) { world.contest.data.positions[1].positionFrom = 3; }, "contest.json"},
        {[](World& world) { world.quests.templates.erase(world.quests.templates.begin()); }, "earlier quest"},
    };
    const World sound = World::Load();
    for (const auto& [spoil, complaint] : cases) {
        // Each case spoils a copy of its own, so no complaint can stem from an earlier case.
        World world = sound;
        spoil(world);
        EXPECT_THAT([&] { world.Check(); }, testing::ThrowsMessage<engine::FileError>(testing::HasSubstr(complaint)));
    }
}

TEST_F(WorldContent, TheClientCanShowAndSellAllOfIt) {
    const World world = World::Load();
    for (const Resource& resource : world.resources) {
        EXPECT_TRUE(engine::Localization::Find(resource.name)) << resource.name;
        EXPECT_NE(Global<ResourceIcons>()[resource], Global<ResourceIcons>().Get("")) << resource.icon;
    }
    for (const CatalogBuilding& scheme : world.schemes) EXPECT_TRUE(engine::Localization::Find(scheme.name));

    const auto products = engine::Assets::Load<ClientProductCatalog>("catalogs/products.json");
    const auto sold = [&](const std::string& id) {
        return engine::FindBy(products.Items(), &ProductCatalogManager::ProductItem::id, id) != nullptr;
    };
    // Holds both ways: a good with a price in cents has to be in the client's product catalog, and
    // one without must not be there.
    for (const auto& good : world.market.goods) EXPECT_EQ(sold(good.name), good.cents > 0) << good.name;
    // For offers the price in diamonds decides: at 0 diamonds the offer has to be a product, and
    // at 5 it must not be one.
    for (const auto& offer : world.market.offers) EXPECT_EQ(sold(offer.name), offer.diamond == 0) << offer.name;

    for (const QuestTemplate& quest : world.quests.templates) {
        for (const int id : {quest.startDialogueId, quest.endDialogueId}) {
            EXPECT_EQ(Global<DialogsData>().Get(id).Id, id);
            ExpectPlayable(Global<DialogsData>().Get(id).Speeches);
        }
    }
}

} // namespace
