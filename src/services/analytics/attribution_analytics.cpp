/*
 * Passes store purchases to the attribution SDK and connects to it at start and on each return to
 * the foreground. Init subscribes to the purchase event; OnProcessPurchase then unpacks the
 * receipt and picks the platform's form of the report. A receipt that is not a JSON object is
 * ignored silently, while one with a faulty field is logged as a warning and not reported.
 */
#include "services/analytics/attribution_analytics.h"

#include "engine/platform/device.h"

namespace {

// Null stands for unreadable text, so the caller's IsObject check covers both bad JSON and JSON of
// another kind.
Json ParseOrNull(std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const engine::JsonError&) {
        return {};
    }
}

// The result points into `object`, which has to outlive it.
const std::string& TextOf(const Json& object, std::string_view key) {
    if (!object[key].IsString()) throw engine::JsonError(Format("The receipt has no text \"{0}\"", key));
    return object[key].AsString();
}

} // namespace

engine::Attribution& AttributionAnalytics::Instance() {
    if (!_instance) {
        _instance = engine::Sdk<engine::Attribution>();
        _instance->SetApiKey(_apiKey);
    }
    return *_instance;
}

void AttributionAnalytics::Init(const IEvent<engine::StoreProduct>& onProcessPurchase) {
    // Dropping the old subscription first keeps a second Init from reporting each purchase twice.
    _sub.Dispose();
    _sub = onProcessPurchase.Subscribe(this, &AttributionAnalytics::OnProcessPurchase);
    Connect();
}

void AttributionAnalytics::Connect() {
    Instance().UseDefaultStore();
    Instance().Connect();
}

void AttributionAnalytics::CompletedAndroidPurchase(std::string productId, std::string currencyCode, int quantity,
                                                    double unitPrice, std::string receipt, std::string signature) {
    // Android purchases carry a signature and no transaction id; iOS ones are the reverse.
    Instance().ReportTransaction({std::move(productId), std::move(currencyCode), quantity, unitPrice, std::nullopt,
                                  std::move(receipt), std::move(signature)});
}

void AttributionAnalytics::CompletedIosPurchase(std::string productId, std::string currencyCode, int quantity,
                                                double unitPrice, std::string transactionId, std::string receipt) {
    Instance().ReportTransaction({std::move(productId), std::move(currencyCode), quantity, unitPrice,
                                  std::move(transactionId), std::move(receipt), std::nullopt});
}

void AttributionAnalytics::OnApplicationPause(bool paused) {
    if (!paused) Connect();
}

void AttributionAnalytics::OnProcessPurchase(const engine::StoreProduct& purchase) {
    const Json receipt = ParseOrNull(purchase.receipt);
    if (!receipt.IsObject()) return;
    try {
        const std::string& payload = TextOf(receipt, "Payload");
        if (engine::Device::CurrentPlatform() == engine::Platform::IOS) {
            return CompletedIosPurchase(purchase.id, purchase.isoCurrencyCode, 1, purchase.localizedPrice,
                                        TextOf(receipt, "TransactionID"), payload);
        }
        // Outside iOS the payload is itself JSON text, holding the signed purchase data under
        // "json" and its signature beside it.
        const Json signedData = Json::Parse(payload);
        CompletedAndroidPurchase(purchase.id, purchase.isoCurrencyCode, 1, purchase.localizedPrice,
                                 TextOf(signedData, "json"), TextOf(signedData, "signature"));
    } catch (const engine::JsonError& error) {
        Console::Warn(error.what());
    }
}
