/*
 * Moves currencies and goods in and out of a player's holdings. Currencies live in the wallet and
 * other resources in the warehouse; Held reads either by resource id. Pay, Grant and GrantWhole
 * all go through Change, which checks the totals, records progress for currencies and sends the
 * player the new amounts. Purchases, ad rewards and timer skips build on these three, while the
 * two cheats write the holdings directly.
 */
#include "standins/server/domains/domains.h"
#include "state/account/login_messages.h"
#include "state/market/resources_market_manager.h"
#include "state/prices/price_rules.h"
#include "state/warehouse/warehouse_messages.h"

namespace standins {
namespace {

using CurrencyTypeExtentions::AsCurrency, CurrencyTypeExtentions::IsCurrency;

/// Amounts are floats, which count exactly only up to about here.
constexpr float kMostHeld = 16'000'000;
constexpr float kRandomItemAmount = 100;

// Each entry starts from the total that the one before it left, so a resource listed twice counts
// twice: with 5 held, a price of 3 and 3 leaves 2, then fails at -1. Counts are given as positive,
// and `sign` is 1 to add or -1 to take. `whole` lifts the upper limit.
void Change(Realm& realm, const Player& owner, const ResourceAmounts& amounts, float sign, bool whole = false) {
    Player& player = realm.players.Edit(owner);
    const Wallet before = player.wallet;
    UnitsUpdateResponse goods;
    for (const auto& [resource, count] : amounts) {
        const int id = realm.world.ResourceOf(resource).id;
        const float held = Held(player, id) + sign * count;
        Require(held >= 0, ERR_NOT_ENOUGH);
        // Refused whole: the request is undone, with whatever it had paid.
        Require(held <= kMostHeld || sign < 0 || whole, ERR_TOO_MUCH);
        if (IsCurrency(id)) {
            player.wallet.Set(AsCurrency(id), held);
            Progress(realm, player, sign > 0 ? RequirementType::EarnCurrency : RequirementType::SpendCurrency, count,
                     id);
        } else {
            player.warehouse[id] = held;
            // The new total goes out, not the difference, so for a resource listed twice the last
            // entry is the one that holds.
            goods.items.push_back({id, held});
        }
    }
    if (player.wallet != before) {
        realm.Tell(player.userId, "noticeWalletChanged", LoginManager::ChangeWalletResponse{player.wallet});
    }
    if (!goods.items.empty()) realm.Tell(player.userId, "noticeWarehouseChanged", goods);
}

GetWarehouseResponse GetWarehouse(Call& call) {
    GetWarehouseResponse warehouse;
    for (const auto& [id, amount] : call.Me().warehouse) warehouse.items.push_back({id, amount});
    return warehouse;
}

void InstantPurchase(Call& call, const ResourcesMarketManager::InstantPurchaseRequest& request) {
    const World& world = call.realm.world;
    Require(!request.resources.empty() && request.resources.size() <= world.resources.size(), ERR_BAD_REQUEST);
    ResourceAmounts wanted;
    for (const auto& [id, amount] : request.resources) {
        // With a negative amount, Grant would take goods away instead of adding them.
        Require(amount > 0 && amount <= kMostHeld, ERR_BAD_REQUEST);
        Require(!world.ResourceOf(id).price.empty(), ERR_NOT_ALLOWED);
        wanted.push_back({world.ResourceOf(id).tId, amount});
    }
    const float gems =
        PriceRules::InGems(ResourceAmountListExtentions::Format(wanted, world.resources), world.resources);
    Pay(call.realm, call.Me(), {{"diamond", gems}});
    Grant(call.realm, call.Me(), wanted);
}

/// The debug menu also takes money away with it.
LoginManager::ChangeWalletResponse CheatAddMoney(Call& call, const Wallet& added) {
    Wallet& wallet = call.EditMe().wallet;
    for (const auto& [currency, name] : engine::EnumMembers<CurrencyType>()) {
        // Clamped instead of refused: 50 held with -80 added ends at 0.
        wallet.Set(currency, std::clamp(wallet.Get(currency) + added.Get(currency), 0.f, kMostHeld));
    }
    return {wallet};
}

AddItemExchange CheatAddRandomItem(Call& call) {
    std::vector<int> goods;
    for (const Resource& resource : call.realm.world.resources) {
        if (!IsCurrency(resource.id)) goods.push_back(resource.id);
    }
    const int id = call.realm.random.Pick(goods);
    // A resource not yet in the warehouse starts at 0, so its first addition returns 100.
    return {id, call.EditMe().warehouse[id] += kRandomItemAmount};
}

} // namespace

float Held(const Player& player, int resourceId) {
    if (IsCurrency(resourceId)) return player.wallet.Get(AsCurrency(resourceId));
    return player.warehouse.contains(resourceId) ? player.warehouse.at(resourceId) : 0;
}

void Pay(Realm& realm, const Player& player, const ResourceAmounts& price) {
    Change(realm, player, price, -1);
}

void Grant(Realm& realm, const Player& player, const ResourceAmounts& amounts) {
    Change(realm, player, amounts, 1);
}

void GrantWhole(Realm& realm, const Player& player, const ResourceAmounts& amounts) {
    Change(realm, player, amounts, 1, true);
}

void CreditAd(Realm& realm, const Player& player, CurrencyType reward) {
    const auto limit = static_cast<float>(realm.world.constants.exposedAdLimit);
    // The limit holds for exposedAd alone. With a limit of 3, a balance of 2 becomes 3 and a
    // balance of 3 stays, yet the ad still counts as progress below.
    if (reward != CurrencyType::exposedAd || player.wallet.exposedAd < limit) {
        GrantWhole(realm, player, {{engine::EnumName(reward), 1}});
    }
    Progress(realm, player, RequirementType::ShowAd);
}

void PayToSkip(Realm& realm, const Player& player, int64_t until, bool byAd) {
    // A timer that ends exactly now is already over, so nothing is charged for it.
    Require(until > realm.Now(), ERR_NOTHING_TO_SKIP);
    Pay(realm, player, byAd ? kOneVideo : realm.world.constants.skipCraftTimers.GetPrice(until - realm.Now()));
}

void AddStockRoutes(Routes& routes) {
    routes.Add("getWarehouse", Access::Read, GetWarehouse);
    routes.Add("instantPurchase", Access::Action, InstantPurchase);
    routes.Add("_cheatAddMoney", Access::Cheat, CheatAddMoney);
    routes.Add("_cheatAddRandomItem", Access::Cheat, CheatAddRandomItem);
}

} // namespace standins
