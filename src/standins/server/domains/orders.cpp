/*
 * Keeps the players' order queues supplied and lets orders be shipped, cancelled or hurried along,
 * for ordinary trucks and for the contest. A queue holds an order, waits out a penalty, or stands
 * empty until FillQueues gives it a new one. Shipping and cancelling both vacate the queue and
 * start a penalty set by its building's scheme. Orders ask only for goods that the town can
 * produce. Contest and ordinary queues share one list, and a flag on each handler keeps them
 * apart.
 */
#include "standins/server/domains/domains.h"
#include "state/orders/orders_messages.h"
#include "state/prices/price_rules.h"

namespace standins {
namespace {

constexpr float kMostOrderAmount = 25;

/// The goods that the town can make from nothing, so that no order is beyond it.
std::vector<int> MakeableGoods(const Realm& realm, const Player& player) {
    std::set<int> recipes;
    // Collects the recipes of the whole town; the set drops those that several buildings share.
    for (const Building* building : Town(realm, player)) {
        for (int index = 0; index < building->RecipesCount(); ++index) recipes.insert(building->GetRecipe(index));
    }
    std::vector<int> goods;
    const auto atHand = [&](const ResourceAmount& ingredient) {
        return std::ranges::count(goods, realm.world.ResourceOf(ingredient.resource).id) > 0;
    };
    // Accepts a good once its ingredients are all among the goods accepted so far. One without
    // ingredients passes at once.
    const auto take = [&](int id) {
        if (!std::ranges::all_of(realm.world.ResourceOf(id).craft->reqs, atHand)) return false;
        goods.push_back(id);
        return true;
    };
    // Repeats until a pass accepts nothing new. If bread (1) needs flour (2) and flour needs wheat
    // (3), the passes accept 3, then 2, then 1, and the fourth ends the loop. Goods that need each
    // other or something the town can't make are left over.
    while (std::erase_if(recipes, take) > 0) {
    }
    return goods;
}

// Picks a good, then a value that grows with the townhall, and turns that value into an amount.
// Gives nothing if the town can't make anything yet.
std::optional<Order> NewOrder(Realm& realm, const Player& player, const OrderQueue& queue) {
    std::vector<int> goods = MakeableGoods(realm, player);
    if (goods.empty()) return std::nullopt;
    // Trucks ask for different things for as long as there are enough to choose from.
    for (const OrderQueue& other : player.queues) {
        // Only queues of the same kind are compared, and the last good is kept so that there is
        // something to pick.
        if (other.order && other.contest == queue.contest && goods.size() > 1) std::erase(goods, other.order->itemId);
    }
    const Resource& good = realm.world.ResourceOf(realm.random.Pick(goods));

    const Rules& rules = realm.world.rules;
    // With orderGrowthPerLevel 0.1, a level 6 townhall gives 1 + 0.1 * 5 = 1.5 times the value of
    // level 1.
    const float growth = 1 + rules.orderGrowthPerLevel * static_cast<float>(TownhallLevel(realm, player) - 1);
    const float value = realm.random.Range(rules.leastOrderValue, rules.mostOrderValue) * growth;
    const float unitValue = PriceRules::Total(good.orderReward);
    // A value of 90 at 20 a unit is 4.5, which rounds to 5. The clamp keeps cheap goods at 25 and
    // asks for at least one of a dear one.
    Order order{.orderId = realm.NewId(),
                .buildingId = queue.buildingId,
                .queueId = queue.queueId,
                .itemId = good.id,
                .amount = std::clamp(std::round(value / unitValue), 1.f, kMostOrderAmount),
                .created = realm.Now()};
    if (queue.contest) {
        // Points follow the rounded amount, not the value first drawn: 5 units at 20 with 0.5
        // points per gold make 50.
        order.roomId = player.roomId;
        order.points = std::ceil(order.amount * unitValue * realm.world.contest.pointsPerGold);
    }
    return order;
}

// Finds an order only among queues of the kind asked for, so a contest order can't be shipped or
// cancelled through the ordinary routes. It refuses instead of returning nothing.
OrderQueue& QueueHolding(Call& call, int orderId, bool contest) {
    for (OrderQueue& queue : call.EditMe().queues) {
        if (queue.contest == contest && queue.order && queue.order->orderId == orderId) return queue;
    }
    throw Refused(ERR_NOT_FOUND);
}

const Core::Network::Data::Orders& RulesOf(const Realm& realm, const OrderQueue& queue) {
    return realm.world.Scheme(Found(realm.buildings.Find(queue.buildingId)).schemeId).orders.value();
}

// The penalty is stored as the moment it ends, not as a duration: 30 seconds from 1000000 is
// 1030000. 0 means that the queue can be filled at once.
void Vacate(const Realm& realm, OrderQueue& queue, int penaltySeconds) {
    queue.order.reset();
    queue.penalty = penaltySeconds > 0 ? realm.Now() + penaltySeconds * kSecondMs : 0;
}

template <bool kContest>
OrdersManager::GetOrdersResponse GetOrders(Call& call) {
    OrdersManager::GetOrdersResponse listing;
    for (const OrderQueue& queue : call.Me().queues) {
        if (queue.contest != kContest) continue;
        // An order id of 0 marks a queue without an order.
        listing.queues.push_back(
            {queue.queueId, queue.buildingId, queue.order ? queue.order->orderId : 0, queue.penalty});
        if (queue.order) listing.orders.push_back(*queue.order);
    }
    return listing;
}

template <bool kContest>
void Ship(Call& call, const OrdersManager::ShipRequest& request) {
    Realm& realm = call.realm;
    OrderQueue& queue = QueueHolding(call, request.orderId, kContest);
    // A copy, because Vacate clears the queue's own order before the work is done.
    const Order order = *queue.order;
    const Resource& good = realm.world.ResourceOf(order.itemId);
    Pay(realm, call.Me(), {{good.tId, order.amount}});
    if constexpr (kContest) {
        ScoreOrder(realm, call.Me(), order);
    } else {
        ResourceAmounts reward = good.orderReward;
        // The reward is per unit, scaled by the amount and rounded with halves going to the even
        // number: 5 * 2.5 = 12.5 gives 12.
        for (ResourceAmount& amount : reward) amount.count = engine::RoundHalfEven(order.amount * amount.count);
        Grant(realm, call.Me(), reward);
    }
    Vacate(realm, queue, RulesOf(realm, queue).completeTimePenalty);
    Progress(realm, call.Me(), RequirementType::CompleteOrders);
}

template <bool kContest>
OrdersManager::CancelOrderResponse Cancel(Call& call, const OrdersManager::CancelOrderRequest& request) {
    OrderQueue& queue = QueueHolding(call, request.orderId, kContest);
    Vacate(call.realm, queue, RulesOf(call.realm, queue).refusalTimePenalty);
    Progress(call.realm, call.Me(), RequirementType::RejectOrders);
    // Tells the player when the queue can be filled again.
    return {queue.penalty};
}

template <bool kContest, bool kByAd>
void SkipPenalty(Call& call, const OrdersManager::SkipPenaltyRequest& request) {
    OrderQueue& queue = Found(FindBy(call.EditMe().queues, &OrderQueue::queueId, request.queueId));
    // The lookup goes by id alone, so a queue of the other kind has to be turned away here.
    Require(queue.contest == kContest, ERR_NOT_FOUND);
    // Priced from the end of the penalty, so it must run before that is cleared.
    PayToSkip(call.realm, call.Me(), queue.penalty, kByAd);
    queue.penalty = 0;
}

} // namespace

// Fills each queue that has no order and no running penalty. Contest queues wait until the player
// has a room.
void FillQueues(Realm& realm, const Player& player) {
    for (size_t index = 0; index < player.queues.size(); ++index) {
        const OrderQueue& queue = player.queues[index];
        if (queue.order || queue.penalty > realm.Now() || (queue.contest && player.roomId == 0)) continue;
        if (const auto order = NewOrder(realm, player, queue)) {
            // Stored before the next queue is looked at, so that NewOrder can avoid asking for the
            // same good again.
            realm.players.Edit(player).queues[index].order = order;
            realm.Tell(player.userId, queue.contest ? "noticeContestOrderCreated" : "noticeOrderCreated", *order);
        }
    }
}

// Each handler is registered twice, once for ordinary orders and once for the contest; the second
// flag of SkipPenalty chooses payment by ad.
void AddOrderRoutes(Routes& routes) {
    routes.Add("getOrders", Access::Read, GetOrders<false>);
    routes.Add("shipOrder", Access::Action, Ship<false>);
    routes.Add("cancelOrder", Access::Action, Cancel<false>);
    routes.Add("skipOrderPenalty", Access::Action, SkipPenalty<false, false>);
    routes.Add("skipOrderPenaltyByAd", Access::Action, SkipPenalty<false, true>);
    routes.Add("contestGetOrders", Access::Read, GetOrders<true>);
    routes.Add("contestShipOrder", Access::Action, Ship<true>);
    routes.Add("contestCancelOrder", Access::Action, Cancel<true>);
    routes.Add("contestSkipOrderPenalty", Access::Action, SkipPenalty<true, false>);
    routes.Add("contestSkipOrderPenaltyByAd", Access::Action, SkipPenalty<true, true>);
}

} // namespace standins
