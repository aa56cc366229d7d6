#pragma once

#include "engine/platform/sdk/store.h"
#include "minigame/model/common/singleton.h"
#include "services/purchases/iap_price.h"
#include "state/market/receipt_validation_result.h"

namespace Emberfold {

/// A member's name is the product's id in the store.
BOOST_DEFINE_ENUM_CLASS(IAPID, FirstOffer, CristalsSet1, CristalsSet2, CristalsSet3, CristalsSet4, CristalsSet5,
                        CristalsSet6)

struct IAPProduct {
    std::string _name;
    IAPID _IAPID{};
    std::string _id, _googlePlayId, _appStoreId;
    engine::ProductType _productType{};
    JSON_FIELDS(IAPProduct, _name, _IAPID, _id, _googlePlayId, _appStoreId, _productType)
    static std::string_view JsonKey(std::string_view member) { return member.substr(1); }
};

class IAPProductCatalog : public SingletonAsset<IAPProductCatalog> {
public:
    static IAPProductCatalog Load();

    std::vector<IAPProduct> _products;

    std::vector<IAPProduct> GetProducts() const { return _products; }
    std::optional<IAPProduct> Get(IAPID id) const;
    std::optional<IAPProduct> Get(std::string_view id) const;
};

/// Real-money purchases, which the main game's store carries out. The store holds each payment until it is confirmed;
/// a payment is granted and the grant saved before it is confirmed, and a payment that the store still holds at a
/// later start is granted then, once.
namespace Purchaser {

/// One that the store holds.
struct Payment {
    std::string productId;
    std::string receipt;
};

/// The receipt, or empty text when nothing was paid.
using Realization = std::function<Task<std::string>(std::string productId)>;
using PriceLookup = std::function<IAPPrice(std::string productId)>;
/// Tells the store that a payment has been granted, so that it lets go of it.
using Confirmation = std::function<void(const Payment& payment)>;
/// What the store holds unconfirmed.
using HeldPayments = std::function<std::vector<Payment>()>;

void SetRealization(Realization purchase, PriceLookup price, Confirmation confirm, HeldPayments held);
Task<> Buy(IAPID id);
/// Grants each held payment for a listed product that has not been granted yet, and confirms each that has. Payments
/// wait while no board is loaded.
void SettleHeld();
/// Ends once a payment that the store holds with this receipt has been settled here: with Success when it was granted
/// then, with AlreadyPurchased when it had been granted before and was only confirmed.
Task<ReceiptValidationResult> Settlement(std::string receipt);
/// Empty for a product that the catalog does not list, and while the store names no price for it: before the store is
/// ready, or when it does not know the product.
std::optional<IAPPrice> GetProduct(IAPID id);

Signal<const IAPProduct&>& Purchasing();
Signal<const IAPProduct&>& Purchased();
/// Prices should be read again.
Signal<>& Initialized();

} // namespace Purchaser

} // namespace Emberfold
