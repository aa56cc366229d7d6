#pragma once

#include "foundation/reactive/updatable_collection.h"
#include "state/manager_base.h"
#include "state/market/market_good.h"
#include "state/market/receipt_validation_result.h"

/// The server's price list, and purchases from it.
class MarketManager : public ManagerBase {
public:
    static constexpr std::string_view Platform = "GooglePlay";

    using Good = RawMarketGood;
    struct DataResponse;
    struct PurchaseRequest;
    struct ExternalPurchaseRequest;
    struct VerifyReceiptRequest;
    struct VerifyReceiptResponse;

    struct Store {
        std::string storeName;
        std::optional<int64_t> nextUpdate;

        /// When the server renews the goods, if it ever does.
        std::optional<int64_t> TryGetNextUpdate() const { return nextUpdate != 0 ? nextUpdate : std::nullopt; }
        bool operator==(const Store& other) const { return storeName == other.storeName; }
        JSON_FIELDS(Store, storeName, nextUpdate)
    };

    using ManagerBase::ManagerBase;

    /// A good is never removed once it has been listed.
    const IUpdatableCollection<MarketGoodPtr>& Goods() const { return _goods; }
    const IEvent<>& BuildingPurchased() const { return _buildingPurchased; }
    /// A purchase went unanswered, and may have happened.
    const IEvent<MarketGoodPtr>& InternalPurchaseLost() const { return _internalPurchaseLost; }

    /// Fails at a good of no known kind; those before it have been applied.
    Task<> Update();
    /// Draws new buildings for the building goods, after a rewarded ad.
    Task<> RefreshNfts();

    Task<bool> InternalPurchase(MarketGoodPtr good);
    Task<ReceiptValidationResult> ValidateExternalPurchase(std::string productId, std::string receipt);
    Task<bool> VerifyReceipt(std::string productId, std::string receipt, int buildingId);

    /// When the good's store is renewed.
    std::optional<int64_t> TryGetElapseTimestamp(const MarketGood& good) const;
    /// False once any store is due for renewal.
    bool ValidTimers(int64_t nowMs) const;

    /// Drops the goods that are hidden on this platform.
    static std::vector<Good> Filter(std::vector<Good> goods);
    static MarketGoodPtr Convert(const Good& good);

private:
    std::vector<Store> _stores;
    UpdatableCollection<MarketGoodPtr> _goods;
    Event<> _buildingPurchased;
    Event<MarketGoodPtr> _internalPurchaseLost;
};
