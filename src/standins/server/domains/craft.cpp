/*
 * Turns ingredients and building energy into goods, and refills energy against a watched video.
 * Both actions write a building's energy and energyTime as a pair, from which the current energy
 * is worked out when needed. Restores are not counted but derived from one time kept on the
 * player, so all of a player's buildings draw on the same stock.
 */
#include "standins/server/domains/domains.h"
#include "state/craft/craft_messages.h"

namespace standins {
namespace {

CraftManager::Response CraftGoods(Call& call, const CraftManager::CraftRequest& request) {
    Realm& realm = call.realm;
    const World& world = realm.world;
    const float crafts = request.amount;
    Require(crafts >= 1 && crafts == std::floor(crafts), ERR_BAD_REQUEST);

    Building& building = realm.buildings.Edit(OwnBuilding(realm, call.Me(), request.buildingId));
    const Craft recipes = building.TryGetCraft(world.schemes).value_or(Craft());
    const Craft::Recipe& recipe = Found(FindBy(recipes.recipes, &Craft::Recipe::resourceId, request.resourceId));
    Require(recipe.reqBuildLevel <= building.level, ERR_NOT_ALLOWED);
    // The position in the craft's list is also the index of the recipe's bonuses.
    const auto index = static_cast<int>(&recipe - recipes.recipes.data());
    const Resource& good = world.ResourceOf(recipe.resourceId);

    // The same floats in the same order as the craft windows use, so that both round alike.
    const float speed = static_cast<float>(building.GetSpeedBonus(index)) / 100 + recipe.speed;
    const float yield =
        good.craft->resultCount * (static_cast<float>(building.GetAmountBonus(index)) / 100 + recipe.bonus);
    // Rounded up once for the whole batch. With 480 seconds, speed 1.25, 60 seconds per energy and
    // 3 crafts it is 480 / 75 * 3 = 19.2, so 20, where three single crafts would cost 7 each.
    const int cost =
        CeilToInt(good.craft->time / (speed * static_cast<float>(world.constants.secsPerOneEnergy)) * crafts);
    const int energy = building.GetCurrentEnergy(realm.Now(), world.constants.GetEnergyIncomeSpeed(),
                                                 world.Scheme(building.schemeId).energyMax);
    Require(cost <= energy, ERR_NO_ENERGY);
    building.energy = energy - cost;
    // The energy above already includes the time up to now, so this must move along or that time
    // would count again.
    building.energyTime = realm.Now();

    ResourceAmounts ingredients = good.craft->reqs;
    // Ingredients grow with the number of crafts but not with the yield bonus.
    for (ResourceAmount& ingredient : ingredients) ingredient.count *= crafts;
    Pay(realm, call.Me(), ingredients);
    const float made = yield * crafts;
    Grant(realm, call.Me(), {{good.tId, made}});
    Progress(realm, call.Me(), RequirementType::ProduceGoods, made, good.id);
    Progress(realm, call.Me(), RequirementType::ProduceSpecificGood, made, good.id);
    return {static_cast<float>(building.energy), made};
}

/// One restore comes back every `price` after the restore time, which never lags by more than a full stock.
CraftManager::Restore GetRestoreStatus(Call& call) {
    const Rules& rules = call.realm.world.rules;
    const int64_t price = rules.energyRestoreSeconds * kSecondMs;
    const int64_t fullSince = call.realm.Now() - price * rules.energyRestores;
    // With a price of 1 hour and 3 restores, a time 10 hours back is moved up to 3 hours back.
    return {price, rules.energyRestores, std::max(call.Me().energyRestoreTime, fullSince)};
}

CraftManager::RestoreResponse RestoreEnergy(Call& call, const CraftManager::RestoreRequest& request) {
    Realm& realm = call.realm;
    Building& building = realm.buildings.Edit(OwnBuilding(realm, call.Me(), request.buildingId));
    const CraftManager::Restore status = GetRestoreStatus(call);
    // Each use moves the time one price ahead: from 3 hours back to 2, 1 and 0 at a price of 1
    // hour, so three restores pass and a fourth waits.
    const int64_t restoreTime = status.buildingEnergyRestoreTime + status.price;
    Require(restoreTime <= realm.Now(), ERR_NOT_READY);
    Pay(realm, call.Me(), kOneVideo);
    building.energy = realm.world.Scheme(building.schemeId).energyMax;
    building.energyTime = realm.Now();
    return {call.EditMe().energyRestoreTime = restoreTime};
}

} // namespace

void AddCraftRoutes(Routes& routes) {
    routes.Add("getBuildingsRestoreStatus", Access::Read, GetRestoreStatus);
    routes.Add("craft", Access::Action, CraftGoods);
    routes.Add("restoreBuildingEnergyByAd", Access::Action, RestoreEnergy);
}

} // namespace standins
