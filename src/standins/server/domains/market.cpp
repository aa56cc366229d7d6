/*
 * Sells goods from stores and limited offers, for resources, for a video or against a store
 * receipt. Each player has a shelf for each good that counts purchases and holds the building on
 * show, and it is restocked lazily when next looked at after its store renews. Offers are handed
 * to a player once per type and stay open until bought or lapsed. Both kinds of sale end in a
 * HandOver, which grants the resources, pockets the buildings and updates what is left to buy.
 */
#include "standins/server/domains/domains.h"
#include "state/market/market_messages.h"
#include "state/market/offers_messages.h"

namespace standins {
namespace {

/// The stand-in store signs nothing, so any receipt is good, but only once.
void UseReceipt(Realm& realm, const std::string& receipt, Refusal whenUsed) {
    // Goods and offers share one table of used receipts, so a receipt spent on one can't buy the
    // other. Only the hash is kept, and the caller chooses the refusal for a second use.
    Require(!receipt.empty(), ERR_BAD_RECEIPT);
    Require(realm.database.Run("SELECT 1 FROM receipts WHERE hash = ?", {Hash(receipt)}).empty(), whenUsed);
    realm.database.Run("INSERT INTO receipts VALUES (?)", {Hash(receipt)});
}

Building NewNft(Realm& realm, const Player& player) {
    return NewBuilding(realm, player.userId, realm.world.rules.nft.schemeId);
}

/// 0 for never.
int64_t NextRenewal(const Realm& realm, const std::string& store) {
    const int64_t cycle =
        Found(FindBy(realm.world.market.stores, &Market::Store::name, store)).renewSeconds * kSecondMs;
    // Renewals fall on whole multiples of the cycle, the same for all players. With renewSeconds
    // 3600 the cycle is 3600000 ms, and at 9000000 the next one is (2 + 1) * 3600000 = 10800000.
    // Exactly on a multiple it gives the following one, so the result lies ahead.
    return cycle > 0 ? (realm.Now() / cycle + 1) * cycle : 0;
}

/// Restocked first, if its store has renewed.
Shelf& ShelfOf(Call& call, const Market::Good& good) {
    // Creates the shelf on first sight, so even reading the price list edits the player.
    Shelf& shelf = call.EditMe().shelves[good.name];
    const int64_t renews = NextRenewal(call.realm, good.store);
    // The next renewal changes only when the clock passes the current one, so a difference means
    // that the store has renewed. The new shelf forgets both the purchases and the building.
    if (shelf.renews != renews) shelf = {renews};
    // A good that gives no resources sells a building instead. It is kept on the shelf so that the
    // player buys the very one they were shown.
    if (good.gives.empty() && !shelf.building) shelf.building = NewNft(call.realm, call.Me());
    return shelf;
}

// A maxPurchases of 0 means no limit.
bool SoldOut(const Market::Good& good, const Shelf& shelf) {
    return good.maxPurchases > 0 && shelf.bought >= good.maxPurchases;
}

// For a good without a limit purchasesLeft is 0 as well, so it has to be read together with
// maxPurchases. Receipts can push bought past the limit, and the clamp keeps the number from going
// negative.
RawMarketGood Listing(const Market::Good& good, const Shelf& shelf) {
    RawMarketGood listed{.name = good.name,
                         .store = good.store,
                         .maxPurchases = good.maxPurchases,
                         .purchasesLeft = std::max(good.maxPurchases - shelf.bought, 0)};
    const auto item = [](const ResourceAmount& amount) {
        return ToJson(RawMarketGood::ResourceItem{"resource", amount.resource, amount.count});
    };
    std::ranges::transform(good.gives, std::back_inserter(listed.items), item);
    std::ranges::transform(good.price, std::back_inserter(listed.price), item);
    // A price in money replaces whatever resource price the good has.
    if (good.cents > 0) listed.price = {ToJson(RawMarketGood::ExternalPrice{"external", "USD", good.cents})};
    if (shelf.building) {
        listed.items.push_back(ToJson(RawMarketGood::NftItem{"building", shelf.building->schemeId, 1}));
        listed.details.list = {*shelf.building};
    }
    return listed;
}

MarketManager::DataResponse GetPriceList(Call& call) {
    const Market& market = call.realm.world.market;
    MarketManager::DataResponse list;
    for (const Market::Store& store : market.stores) {
        const int64_t renews = NextRenewal(call.realm, store.name);
        list.stores.push_back({store.name, renews != 0 ? std::optional(renews) : std::nullopt});
    }
    for (const Market::Good& good : market.goods) list.goods.push_back(Listing(good, ShelfOf(call, good)));
    return list;
}

/// What is sold out stays so until its store renews.
std::vector<Building> RefreshBuildings(Call& call) {
    // One video pays for new buildings on all the shelves that have one.
    Pay(call.realm, call.Me(), kOneVideo);
    std::vector<Building> buildings;
    for (const Market::Good& good : call.realm.world.market.goods) {
        Shelf& shelf = ShelfOf(call, good);
        if (!shelf.building) continue;
        if (!SoldOut(good, shelf)) shelf.building = NewNft(call.realm, call.Me());
        buildings.push_back(*shelf.building);
    }
    return buildings;
}

// Doesn't check the limit: PurchaseItem does that for ordinary purchases, and receipts are allowed
// to pass it.
void HandOver(Call& call, const Market::Good& good) {
    Shelf& shelf = ShelfOf(call, good);
    Grant(call.realm, call.Me(), good.gives);
    if (shelf.building) {
        // A sold-out shelf still shows what it sold, and a store purchase is honoured even then.
        if (SoldOut(good, shelf)) shelf.building = NewNft(call.realm, call.Me());
        PutInPocket(call.realm, *shelf.building, "market");
    }
    ++shelf.bought;
    // With purchases left, the shelf is emptied so that ShelfOf puts a fresh building there. After
    // the last one the sold building stays on show: with maxPurchases 1, the first purchase leaves
    // it there until the store renews.
    if (!SoldOut(good, shelf)) shelf.building.reset();
}

// Null when the world data no longer has this type of offer; RenewOffers removes such offers.
const Market::Offer* TermsOf(const Realm& realm, const OpenOffer& offer) {
    return FindBy(realm.world.market.offers, &Market::Offer::offerTypeId, offer.offerTypeId);
}

// The buildings are made now rather than on purchase, so the player can see what they would get.
// An expires of 0 means that the offer doesn't lapse.
OpenOffer NewOffer(Realm& realm, const Player& player, const Market::Offer& terms) {
    OpenOffer offer{realm.NewId(), terms.offerTypeId, realm.Now()};
    if (terms.seconds > 0) offer.expires = realm.Now() + terms.seconds * kSecondMs;
    while (std::ssize(offer.buildings) < terms.buildings) offer.buildings.push_back(NewNft(realm, player));
    return offer;
}

OffersManager::RawOffer Listing(const Player& player, const OpenOffer& offer, const Market::Offer& terms) {
    // The product is the name that RedeemProduct looks up when a receipt comes in. An offer priced
    // in diamonds has none, since it isn't bought with a receipt.
    const std::string product = terms.diamond > 0 ? "" : terms.name;
    OffersManager::RawOffer listed{.offerId = offer.offerId,
                                   .userId = player.userId,
                                   .offerTypeId = terms.offerTypeId,
                                   .mainView = terms.mainView,
                                   .created = offer.created,
                                   .expires = offer.expires,
                                   .name = terms.name,
                                   .price = {product, product, product, terms.diamond},
                                   .isTimeLimited = offer.expires != 0,
                                   .avatarFrame = terms.avatarFrame};
    for (const auto& [resource, count] : terms.gives) listed.reward.push_back({count, resource});
    for (const Building& building : offer.buildings) listed.details.buildings.push_back(building.buildingId);
    return listed;
}

OffersManager::Response GetOffers(Call& call) {
    OffersManager::Response list;
    for (const OpenOffer& offer : call.Me().offers) {
        list.offers.push_back(Listing(call.Me(), offer, Found(TermsOf(call.realm, offer))));
        // Each listed offer carries only the ids of its buildings; the buildings themselves go in
        // this shared list.
        list.buildings.insert(list.buildings.end(), offer.buildings.begin(), offer.buildings.end());
    }
    return list;
}

// Takes the offer by value because the last step erases it from the player's list, where the
// caller's reference may point.
void HandOver(Call& call, OpenOffer offer) {
    Grant(call.realm, call.Me(), Found(TermsOf(call.realm, offer)).gives);
    for (const Building& building : offer.buildings) PutInPocket(call.realm, building, "offer");
    // Matches by type, not by id: RedeemProduct hands over a newly made offer with its own id, and
    // the open one of that type must go too.
    std::erase_if(call.EditMe().offers, [&](const OpenOffer& open) { return open.offerTypeId == offer.offerTypeId; });
}

void PurchaseOffer(Call& call, const OffersManager::PurchaseExternalRequest& request) {
    const bool paid = !request.receipt.empty();
    if (paid) UseReceipt(call.realm, request.receipt, ERR_OFFER_USED_RECEIPT);
    const OpenOffer& offer = Found(FindBy(call.Me().offers, &OpenOffer::offerId, request.offerId));
    const float gems = Found(TermsOf(call.realm, offer)).diamond;
    // An offer costs either diamonds or a receipt: one with a diamond price refuses a receipt, and
    // one without refuses to go without.
    Require(paid == (gems == 0), ERR_BAD_RECEIPT);
    Pay(call.realm, call.Me(), {{"diamond", gems}});
    HandOver(call, offer);
}

/// The player has paid, so even an offer that ran out meanwhile is handed over.
void RedeemProduct(Call& call, const std::string& product, const std::string& receipt) {
    const Market& market = call.realm.world.market;
    UseReceipt(call.realm, receipt, ERR_MARKET_USED_RECEIPT);
    // Offers are looked up before goods, so an offer wins if both have the same name.
    if (const Market::Offer* terms = FindBy(market.offers, &Market::Offer::name, product)) {
        Require(terms->diamond == 0, ERR_BAD_RECEIPT);
        return HandOver(call, NewOffer(call.realm, call.Me(), *terms));
    }
    const Market::Good& good = Found(FindBy(market.goods, &Market::Good::name, product));
    Require(good.cents > 0, ERR_BAD_RECEIPT);
    HandOver(call, good);
}

// With a receipt the good is redeemed as a store product; without one it must have no price in
// money. The limit is checked only here, on a shelf that ShelfOf has just restocked if it was due.
void PurchaseItem(Call& call, const MarketManager::ExternalPurchaseRequest& request) {
    if (!request.receipt.empty()) return RedeemProduct(call, request.itemName, request.receipt);
    const Market::Good& good = Found(FindBy(call.realm.world.market.goods, &Market::Good::name, request.itemName));
    Require(good.cents == 0, ERR_BAD_RECEIPT);
    Require(!SoldOut(good, ShelfOf(call, good)), ERR_SOLD_OUT);
    Pay(call.realm, call.Me(), good.price);
    HandOver(call, good);
    // A good paid for with a single video counts as free for the quest.
    const bool free = good.price.empty() || good.price == kOneVideo;
    if (free && FindBy(good.gives, &ResourceAmount::resource, "diamond")) {
        Progress(call.realm, call.Me(), RequirementType::ClaimFreeCrystals);
    }
}

MarketManager::VerifyReceiptResponse VerifyReceipt(Call& call, const MarketManager::VerifyReceiptRequest& request) {
    RedeemProduct(call, request.itemName, request.receipt);
    return {true};
}

} // namespace

// Drops what has lapsed, then hands out each type that the townhall now allows and the player
// hasn't had before.
void RenewOffers(Realm& realm, const Player& player) {
    const auto lapsed = [&](const OpenOffer& offer) {
        return (offer.expires != 0 && offer.expires <= realm.Now()) || !TermsOf(realm, offer);
    };
    if (std::ranges::any_of(player.offers, lapsed)) std::erase_if(realm.players.Edit(player).offers, lapsed);

    const int townhall = TownhallLevel(realm, player);
    for (const Market::Offer& terms : realm.world.market.offers) {
        if (terms.townhallLevel > townhall || player.offeredTypes.contains(terms.offerTypeId)) continue;
        Player& edited = realm.players.Edit(player);
        // Remembers the type for good, so an offer that was bought or has lapsed isn't handed out
        // again.
        edited.offeredTypes.insert(terms.offerTypeId);
        edited.offers.push_back(NewOffer(realm, player, terms));
        // Reads the new offer back through player, which relies on Edit working on that same
        // record.
        realm.Tell(player.userId, "noticeOfferCreated", Listing(player, player.offers.back(), terms));
    }
}

void AddMarketRoutes(Routes& routes) {
    routes.Add("getPriceList", Access::Read, GetPriceList);
    routes.Add("getOffers", Access::Read, GetOffers);
    routes.Add("refreshPricelistByAd", Access::Action, RefreshBuildings);
    routes.Add("purchaseItem", Access::Action, PurchaseItem);
    routes.Add("verifyReceipt", Access::Action, VerifyReceipt);
    routes.Add("purchaseOffer", Access::Action, PurchaseOffer);
}

} // namespace standins
