/*
 * Reads the server's content from the assets and looks up entries in it. Load returns a World only
 * once Check has passed. The look-ups end in Found, so a missing id or name throws Refused with
 * ERR_NOT_FOUND and callers need no null test.
 */
#include "standins/server/world.h"

#include "engine/core/assets.h"
#include "engine/core/lookup.h"
#include "standins/server/refusal.h"

namespace standins {

World World::Load() {
    using engine::Assets::Load;
    const World world{.resources = Load<std::vector<Resource>>("world/resources.json"),
                      .schemes = Load<std::vector<CatalogBuilding>>("world/buildings.json"),
                      .constants = Load<ServerConstants>("world/constants.json"),
                      .multiPrices = Load<MultiPriceList>("world/multi_prices.json"),
                      .workers = Load<WorkersData>("world/workers.json"),
                      .quests = Load<Core::Quests::Quests>(Core::Quests::Quests::kAsset),
                      .settlement = Load<Settlement>("world/settlement.json"),
                      .rules = Load<Rules>("world/rules.json"),
                      .market = Load<Market>("world/market.json"),
                      .contest = Load<Contest>("world/contest.json")};
    // An exception from here leaves Load without a World, so the realm is never built on content
    // that failed its checks.
    world.Check();
    return world;
}

const Resource& World::ResourceOf(int id) const {
    // The reference points into this World's own list and must not outlive it.
    return Found(engine::FindBy(resources, &Resource::id, id));
}

const Resource& World::ResourceOf(std::string_view textId) const {
    return Found(engine::FindBy(resources, &Resource::tId, textId));
}

const CatalogBuilding& World::Scheme(int id) const {
    return Found(engine::FindBy(schemes, &CatalogBuilding::id, id));
}

} // namespace standins
