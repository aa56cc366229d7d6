/*
 * Joins the routes of all domains into one table, serves the catalog data and runs what is due for
 * a player.
 */
#include "standins/server/domains/domains.h"

namespace standins {
namespace {

// Makes one handler per table, chosen at compile time by a pointer to a member of World.
template <auto kTable>
Json Serve(Call& call) {
    return ToJson(call.realm.world.*kTable);
}

ContestDataList GetContestData(Call& call) {
    return {{call.realm.world.contest.data}};
}

void AddCatalogRoutes(Routes& routes) {
    routes.Add("getBuildingsData", Access::Read, Serve<&World::schemes>);
    routes.Add("getConstantsData", Access::Read, Serve<&World::constants>);
    routes.Add("getMultiPricesData", Access::Read, Serve<&World::multiPrices>);
    routes.Add("getResourcesData", Access::Read, Serve<&World::resources>);
    routes.Add("getQuestsData", Access::Read, Serve<&World::quests>);
    routes.Add("getCellsData", Access::Read, Serve<&World::workers>);
    routes.Add("getContestData", Access::Read, GetContestData);
}

} // namespace

Routes AllRoutes() {
    Routes routes;
    // A domain's requests are served only if its function is in this list.
    for (const auto add :
         {AddCatalogRoutes, AddAccountRoutes, AddStockRoutes, AddLandRoutes, AddBuildingRoutes, AddCraftRoutes,
          AddOrderRoutes, AddMarketRoutes, AddQuestRoutes, AddContestRoutes, AddRewardRoutes}) {
        add(routes);
    }
    return routes;
}

void Upkeep(Realm& realm, int userId) {
    const Player* player = realm.players.Find(userId);
    if (!player || player->chunkId == 0) return;
    // FinishContest resets the contest queues, so it runs before FillQueues. It returns at once
    // while the player's room is still running.
    FinishContest(realm, *player);
    FillQueues(realm, *player);
    RenewQuests(realm, *player);
    RenewOffers(realm, *player);
}

} // namespace standins
