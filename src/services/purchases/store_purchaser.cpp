#include "services/purchases/store_purchaser.h"

using engine::StoreProduct;

namespace IAP {
namespace {

using Logger = Log<StorePurchaser>;

engine::Store& Store() {
    return engine::Sdk<engine::Store>();
}

} // namespace

Task<std::string> StorePurchaser::ProductRequest::Wait(CancellationToken cancellation) const {
    const Task<std::string> answer = _receipt.GetTask();
    const Promise<> cancelled;
    const auto registration = cancellation.Register([cancelled] { cancelled.Set(); });
    co_await engine::WhenAny(answer, cancelled.GetTask());
    co_return answer.IsDone() ? answer.Result() : "";
}

engine::ProductDefinition StorePurchaser::DefinitionOf(const IProduct& product) {
    return {product.Id(), product.ProductType(), product.IDs()};
}

void StorePurchaser::Init(const std::vector<engine::ProductDefinition>& definitions) {
    if (_inited) throw InvalidOperationError("Already inited");
    DebugJson::Log(definitions);
    Store().Initialize(definitions, this);
}

IAPPrice StorePurchaser::GetLocalizedPrice(std::string_view sku) const {
    const StoreProduct* product = TryGetProduct(sku);
    return product ? IAPPrice(*product) : IAPPrice();
}

Task<std::string> StorePurchaser::Purchase(std::string sku, CancellationToken cancellation) {
    if (!IsAvalable(sku)) {
        Logger::Error(_inited ? "There is no Product with id " + sku : "Cannot Buy before Init");
        co_return "";
    }
    const StoreProduct product = *TryGetProduct(sku);
    if (_requests.contains(product.id)) co_await _requests.at(product.id).Wait(cancellation);

    Logger::Info(Format("Purchasing product: '{0}'", product.id));
    const ProductRequest request;
    if (!_requests.emplace(product.id, request).second) {
        throw InvalidOperationError("A purchase of " + product.id + " is already open");
    }
    Store().InitiatePurchase(product);
    co_return co_await request.Wait(cancellation);
}

void StorePurchaser::CompletePendingPurchase(std::string_view sku, std::string_view receipt) {
    if (!_inited) throw InvalidOperationError("Cannot complete purchases before Init");
    const auto pending = std::ranges::find_if(_pendingProducts, [&](const StoreProduct& purchase) {
        return engine::EqualIgnoringCase(purchase.id, sku) && (receipt.empty() || purchase.receipt == receipt);
    });
    if (pending == _pendingProducts.end()) {
        return Logger::Warn("Try to complete non pending purchase: " + engine::ToLower(sku));
    }

    const StoreProduct purchase = std::move(*pending);
    _pendingProducts.erase(pending);
    Logger::Info("Complete pending purchase: " + purchase.id);
    Store().ConfirmPendingPurchase(purchase);
}

void StorePurchaser::OnInitialized(std::vector<StoreProduct> products) {
    _products = std::move(products);
    _inited = true;
    DebugJson::Log(_products);
}

void StorePurchaser::OnInitializeFailed(engine::InitializationFailureReason reason, const std::string& message) {
    throw std::runtime_error(
        Format("OnInitializeFailed InitializationFailureReason: {0}, message: {1}", reason, message));
}

StorePurchaser::Processing StorePurchaser::ProcessPurchase(const StoreProduct& purchase) {
    Logger::Info("ProcessPurchase start: " + purchase.id);
    _pendingProducts.push_back(purchase);
    Logger::Warn("Added pending purchase: " + purchase.id);

    const bool requested = ApplyRequest(purchase, true);
    if (!requested) _onNonRequestedPurchase.Update(purchase.id, purchase.receipt);
    Logger::Info(Format("ProcessPurchase: {0}, applyedRequest: {1}", purchase.id, requested));
    _onProcessPurchase.Update(purchase);
    return Processing::Pending;
}

void StorePurchaser::OnPurchaseFailed(const StoreProduct& product, engine::PurchaseFailureReason reason) {
    Logger::Error(
        Format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.storeSpecificId, reason));
    ApplyRequest(product, false);
}

const StoreProduct* StorePurchaser::TryGetProduct(std::string_view sku) const {
    const auto found = std::ranges::find_if(
        _products, [&](const StoreProduct& product) { return engine::EqualIgnoringCase(product.id, sku); });
    return found != _products.end() && found->availableToPurchase ? &*found : nullptr;
}

bool StorePurchaser::ApplyRequest(const StoreProduct& product, bool result) {
    Logger::Warn(Format("ApplyRequest {0} {1}", product.id, result));
    const auto request = _requests.extract(product.id);
    if (!request) return false;
    Logger::Warn("Found request " + product.id);
    request.mapped().Set(result ? product.receipt : "");
    return true;
}

} // namespace IAP
