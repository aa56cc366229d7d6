/*
 * Keeps the price list and carries out purchases. Update fetches the raw goods, Filter drops those
 * hidden on this platform, and Convert gives each its kind before it enters the shared list.
 * Purchases report their result to the caller, while a lost internal purchase or a bought building
 * is also announced.
 */
#include "state/market/market_manager.h"

#include "state/market/market_messages.h"

namespace {

using Action = ManagerBase::Action;

constexpr auto kGetData = Action::Repeatable("getPriceList");
constexpr auto kRefreshNfts = Action::Once("refreshPricelistByAd");
constexpr auto kPurchase = Action::Once("purchaseItem");
// The server credits a receipt only once, so these two may be repeated.
constexpr auto kPurchaseByReceipt = Action::Repeatable("purchaseItem");
constexpr auto kVerifyReceipt = Action::Repeatable("verifyReceipt");

} // namespace

Task<> MarketManager::Update() {
    const auto reply = co_await Send<DataResponse>(kGetData);
    // A failed read leaves the stores and goods as they were.
    if (!reply.Success) co_return;
    _stores = reply.Result.stores;
    for (const Good& good : Filter(reply.Result.goods)) _goods.UpdateUnit(Convert(good));
}

Task<> MarketManager::RefreshNfts() {
    const auto reply = co_await Send<std::vector<Building>>(kRefreshNfts);
    // The draw may have taken place although its answer was lost, and the price list shows which
    // goods now stand.
    if (reply.OutcomeUnknown()) co_await Update();

    auto drawn = reply.Result.begin();
    for (const MarketGoodPtr& good : _goods.Values()) {
        const auto nft = good.As<NftGood>();
        // Buildings are dealt out in the order of the list: with three NFT goods and two
        // buildings, the third good stays as it is.
        if (nft && drawn != reply.Result.end()) _goods.UpdateUnit(nft->Mutate(*drawn++));
    }
}

Task<bool> MarketManager::InternalPurchase(MarketGoodPtr good) {
    const auto reply = co_await Send(kPurchase, PurchaseRequest{good->Name});
    if (reply.OutcomeUnknown()) _internalPurchaseLost.Update(good);
    co_return reply.Success;
}

Task<ReceiptValidationResult> MarketManager::ValidateExternalPurchase(std::string productId, std::string receipt) {
    using enum ReceiptValidationResult;
    const auto reply = co_await Send(kPurchaseByReceipt, ExternalPurchaseRequest{productId, receipt});
    if (reply.Success) co_return Success;
    // The purchase may be sent again after a lost answer, so a used receipt is told apart from a
    // real failure.
    co_return reply.Error->code == "ERR_MARKET_USED_RECEIPT" ? AlreadyPurchased : Failed;
}

Task<bool> MarketManager::VerifyReceipt(std::string productId, std::string receipt, int buildingId) {
    const VerifyReceiptRequest request{.itemName = productId, .receipt = receipt, .buildingId = buildingId};
    const auto reply = co_await Send<VerifyReceiptResponse>(kVerifyReceipt, request);
    // With building id 0 the result is returned without the event.
    if (reply.Result.verified && buildingId != 0) _buildingPurchased.Emit();
    co_return reply.Result.verified;
}

std::optional<int64_t> MarketManager::TryGetElapseTimestamp(const MarketGood& good) const {
    const auto store = std::ranges::find(_stores, good.Store, &Store::storeName);
    // An unknown store and a store without a renewal time both give no value.
    return store != _stores.end() ? store->TryGetNextUpdate() : std::nullopt;
}

bool MarketManager::ValidTimers(int64_t nowMs) const {
    return std::ranges::none_of(_stores, [nowMs](const Store& store) {
        const auto renewal = store.TryGetNextUpdate();
        // The renewal moment itself already counts as due: at 5000, a renewal set for 5000 makes
        // the timers invalid. A store without one never does.
        return renewal && nowMs >= *renewal;
    });
}

std::vector<MarketManager::Good> MarketManager::Filter(std::vector<Good> goods) {
    static const std::map<std::string_view, std::set<std::string>> kHiddenByPlatform = {{"MacAppStore", {}}};
    // A platform without an entry gets the whole list, and an empty set hides nothing.
    if (const auto hidden = kHiddenByPlatform.find(Platform); hidden != kHiddenByPlatform.end()) {
        std::erase_if(goods, [&](const Good& good) { return hidden->second.contains(good.name); });
    }
    return goods;
}

MarketGoodPtr MarketManager::Convert(const Good& good) {
    // A single resource other than these two falls through to the NFT check, and a good that fits
    // no kind throws.
    if (good.ContainsSingleResource()) {
        const std::string resource = good.GetSingleResource().resource;
        if (resource == "gold") return std::make_shared<GoldGood>(good);
        if (resource == "diamond") return std::make_shared<DiamondsGood>(good);
    }
    if (good.ContainsNft()) return std::make_shared<NftGood>(good);
    throw std::runtime_error("Cannot convert good \"" + good.name + "\" to any type");
}
