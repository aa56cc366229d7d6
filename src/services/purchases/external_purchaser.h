#pragma once

#include "foundation/prelude.h"
#include "services/purchases/external_purchase_result.h"
#include "state/market/receipt_validation_result.h"

class GameAnalytics;
class MarketManager;
class OffersManager;

namespace IAP {

class StorePurchaser;

/// Sees a real-money purchase through: the store, the game server's credit, and only then the confirmation. What an
/// earlier run left unconfirmed goes the same way once the market and the offers are known.
class ExternalPurchaser : public Object, public IDisposable {
public:
    ExternalPurchaser(std::shared_ptr<StorePurchaser> store, std::shared_ptr<MarketManager> market,
                      std::shared_ptr<OffersManager> offers, std::shared_ptr<GameAnalytics> analytics);

    Task<ExternalPurchaseResult> Purchase(std::string sku, CancellationToken cancellation = {});
    /// How a product's owner settles a payment that the store holds: it ends once the owner has granted it, or has
    /// found it granted before, and only confirmed it.
    using OwnerSettlement = std::function<Task<ReceiptValidationResult>(std::string sku, std::string receipt)>;
    /// Products that another part of the game grants and confirms itself. What the store still holds of them is left
    /// pending for it, since the game server does not sell them, and is reported once the owner has settled it.
    void LeaveToTheirOwner(std::vector<std::string> skus, OwnerSettlement settle = {}) {
        _ownedElsewhere = std::move(skus);
        _settleElsewhere = std::move(settle);
    }

    void Dispose() override;

private:
    Task<ReceiptValidationResult> VerifyOnGameServer(std::string sku, std::string receipt);
    Task<> VerifyNonRequestedPurchase(std::string sku, std::string receipt);
    /// Whether it can be told yet if a sku belongs to an offer or to the market.
    bool GetStatus() const;

    std::shared_ptr<StorePurchaser> _store;
    std::shared_ptr<MarketManager> _market;
    std::shared_ptr<OffersManager> _offers;
    std::shared_ptr<GameAnalytics> _analytics;
    Subscription _sub;
    CancellationSource _disposal;
    std::vector<std::string> _ownedElsewhere;
    OwnerSettlement _settleElsewhere;
};

} // namespace IAP

using IAP::ExternalPurchaser;
