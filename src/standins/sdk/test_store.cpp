#include "standins/sdk/test_store.h"

#include "engine/core/assets.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "services/purchases/iap_price.h"
#include "standins/sdk/test_screens.h"

using engine::PurchaseFailureReason, engine::StoreProduct;

namespace standins {
namespace {

namespace fs = std::filesystem;

/// The store of the phone that the game runs on.
std::string_view StoreName() {
    return engine::Device::CurrentPlatform() == engine::Platform::Android ? engine::kGooglePlay : engine::kMacAppStore;
}

/// Nested as a phone's is: the payload and the purchase data inside it are each JSON text. The product is named by
/// the store's own id for it.
std::string NewReceipt(const std::string& productId) {
    const std::string orderId = engine::NewGuid();
    const Json purchase = Json::MakeObject({{"orderId", orderId},
                                            {"packageName", engine::Application::Identifier()},
                                            {"productId", productId},
                                            {"purchaseTime", engine::WallClock::UnixMs()}});
    const Json payload = Json::MakeObject({{"json", purchase.Dump()}, {"signature", "unsigned-test-purchase"}});
    return Json::MakeObject({{"Store", "TestStore"}, {"TransactionID", orderId}, {"Payload", payload.Dump()}}).Dump();
}

} // namespace

TestStore::TestStore(fs::path pendingFile)
    : _pendingFile(std::move(pendingFile)),
      _listings(engine::Assets::Load<decltype(_listings)>("standins/store_listings.json")) {
    if (!fs::exists(_pendingFile)) return;
    try {
        _pending = FromJson<std::vector<Pending>>(Json::Parse(engine::ReadFile(_pendingFile)));
    } catch (const engine::JsonError&) {
        const std::string aside = Format("{0}.damaged-{1}", _pendingFile.string(), engine::WallClock::UnixMs());
        fs::rename(_pendingFile, aside);
        Console::Warn("The test store's pending purchases could not be read and were set aside as " + aside);
    }
}

void TestStore::Initialize(const std::vector<engine::ProductDefinition>& definitions,
                           Ref<engine::IStoreListener> listener) {
    _listener = std::move(listener);
    Connect(definitions).Detach();
}

void TestStore::InitiatePurchase(const StoreProduct& product) {
    Sell(product).Detach();
}

void TestStore::ConfirmPendingPurchase(const StoreProduct& purchase) {
    auto remaining = _pending;
    std::erase_if(remaining, [&](const Pending& pending) { return pending.receipt == purchase.receipt; });
    SavePending(std::move(remaining));
}

Task<> TestStore::Connect(std::vector<engine::ProductDefinition> definitions) {
    co_await NextFrame();
    if (!_listener) co_return;
    _products.clear();
    for (const auto& definition : definitions) _products.push_back(Offer(definition.id, definition.IdIn(StoreName())));
    _listener->OnInitialized(_products);
    for (const Pending& pending : std::vector(_pending)) Deliver(pending);
}

Task<> TestStore::Sell(StoreProduct product) {
    const auto refuse = [&](PurchaseFailureReason reason) {
        if (_listener) _listener->OnPurchaseFailed(product, reason);
    };
    const Listing listing = ListingOf(product.storeSpecificId);
    if (!co_await AskToBuy({listing.title, listing.icon, IAPPrice(product).ToString()})) {
        co_return refuse(PurchaseFailureReason::UserCancelled);
    }

    // On disk before the game hears of it, so that no crash can lose a purchase that was paid for.
    auto pending = _pending;
    pending.push_back({product.id, NewReceipt(product.storeSpecificId)});
    try {
        SavePending(pending);
    } catch (const engine::FileError& error) {
        Console::Warn(error.what());
        co_return refuse(PurchaseFailureReason::PurchasingUnavailable);
    }
    Deliver(pending.back());
}

void TestStore::Deliver(const Pending& pending) {
    if (!_listener) return;
    StoreProduct purchase = ProductOf(pending.productId);
    purchase.receipt = pending.receipt;
    if (_listener->ProcessPurchase(purchase) == engine::IStoreListener::Processing::Complete)
        ConfirmPendingPurchase(purchase);
}

TestStore::Listing TestStore::ListingOf(const std::string& storeId) const {
    return _listings.contains(storeId) ? _listings.at(storeId) : Listing();
}

StoreProduct TestStore::Offer(const std::string& productId, const std::string& storeId) const {
    return {productId, storeId, ListingOf(storeId).price, "USD", true};
}

StoreProduct TestStore::ProductOf(const std::string& productId) const {
    const auto listed = std::ranges::find(_products, productId, &StoreProduct::id);
    return listed != _products.end() ? *listed : Offer(productId, productId);
}

void TestStore::SavePending(std::vector<Pending> pending) {
    engine::WriteFileAtomically(_pendingFile, ToJson(pending).Pretty());
    std::error_code ignored;
    fs::permissions(_pendingFile, fs::perms::owner_read | fs::perms::owner_write, ignored);
    _pending = std::move(pending);
}

} // namespace standins
