/*
 * Wraps the attribution SDK in a component that follows the application's life. The SDK object is
 * created by whichever call needs it first and is kept from then on. The purchase subscription
 * lasts from Init until the component is destroyed.
 */
#pragma once

#include "engine/platform/sdk/analytics.h"
#include "engine/platform/sdk/store.h"
#include "foundation/prelude.h"

/// Reports sessions and store purchases to the install-attribution service.
class AttributionAnalytics : public Component {
public:
    // Read once, when the SDK object is created; a later change has no effect.
    std::string _apiKey;

    /// Given the key on first use.
    engine::Attribution& Instance();

    void Init(const IEvent<engine::StoreProduct>& onProcessPurchase);
    void Connect();

    void CompletedAndroidPurchase(std::string productId, std::string currencyCode, int quantity, double unitPrice,
                                  std::string receipt, std::string signature);
    void CompletedIosPurchase(std::string productId, std::string currencyCode, int quantity, double unitPrice,
                              std::string transactionId, std::string receipt);

private:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override { _sub.Dispose(); }
    void OnProcessPurchase(const engine::StoreProduct& purchase);

    Ref<engine::Attribution> _instance;
    Subscription _sub;
};
