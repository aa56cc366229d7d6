#include "minigame/model/store/purchaser.h"

#include "engine/core/assets.h"
#include "engine/platform/preferences.h"
#include "foundation/storage/cashed_prefs.h"
#include "minigame/model/save/cloud_sync.h"
#include "minigame/model/save/level.h"
#include "minigame/model/store/purchase_applyer.h"
#include "minigame/ui/services/analytics_sender.h"

namespace Emberfold {
namespace {

using Purchaser::Payment;

struct PurchaserState {
    Purchaser::Realization realization;
    Purchaser::PriceLookup price;
    Purchaser::Confirmation confirm;
    Purchaser::HeldPayments held;
    Signal<const IAPProduct&> purchasing, purchased;
    Signal<> initialized;
    /// Every payment granted on this device, by a digest of its receipt. Written in the same commit as the grant, so
    /// that a payment that the store still holds after a crash, or after a confirmation that did not reach it, is
    /// confirmed without being granted again. Kept for good, since the store may hold a payment for any time.
    CashedPrefs<std::vector<std::string>> granted{"Purchaser_granted"};
    /// By digest, the settlements that someone waits for.
    std::map<std::string, Promise<ReceiptValidationResult>> settlements;
};

PurchaserState& State() {
    return Global<PurchaserState>();
}

/// Tells receipts apart without keeping them.
std::string Digest(std::string_view receipt) {
    uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : receipt) hash = (hash ^ c) * 1099511628211ull;
    return Format("{0}-{1}", receipt.size(), hash);
}

bool Granted(const std::string& digest) {
    const auto& all = State().granted.Value();
    return std::ranges::find(all, digest) != all.end();
}

void SetGranted(const std::string& digest) {
    auto all = State().granted.Value();
    all.push_back(digest);
    State().granted.SetValue(std::move(all));
}

/// The rewards need the board, the currencies and the one who hands them out.
bool CanGrant() {
    const auto level = SaveLoadData::Level::Instance();
    const auto applyer = engine::Scenes::Find<PurchaseApplyer>();
    return level && level->Inited() && applyer && applyer->IsActiveAndEnabled();
}

/// Everything the frame has changed so far reaches the device, the board included.
void CommitNow() {
    if (const auto level = SaveLoadData::Level::Instance(); level && level->Inited()) level->Save();
    OverridePrefs<>::Flush();
    engine::Preferences::Flush();
}

bool Holds(const Payment& payment) {
    return std::ranges::any_of(State().held(), [&](const Payment& held) {
        return engine::EqualIgnoringCase(held.productId, payment.productId) && held.receipt == payment.receipt;
    });
}

/// Grants a payment that the store holds, unless that was done before, and then confirms it.
void Settle(const IAPProduct& product, const Payment& payment) {
    if (!Holds(payment)) return;
    const std::string digest = Digest(payment.receipt);
    auto result = ReceiptValidationResult::AlreadyPurchased;
    if (!Granted(digest)) {
        if (!CanGrant()) return;
        SetGranted(digest);
        Purchaser::Purchased()(product);
        CommitNow();
        CloudSync::UploadSoon();
        result = ReceiptValidationResult::Success;
    }
    State().confirm(payment);
    if (const auto waiting = State().settlements.extract(digest)) waiting.mapped().Set(result);
}

std::optional<IAPProduct> ProductOf(std::string_view productId) {
    for (const IAPProduct& product : IAPProductCatalog::Instance()._products) {
        if (engine::EqualIgnoringCase(engine::EnumName(product._IAPID), productId)) return product;
    }
    return std::nullopt;
}

} // namespace

IAPProductCatalog IAPProductCatalog::Load() {
    return {{}, engine::Assets::Load<std::vector<IAPProduct>>("emberfold/products.json")};
}

std::optional<IAPProduct> IAPProductCatalog::Get(IAPID id) const {
    const auto found = std::ranges::find(_products, id, &IAPProduct::_IAPID);
    return found == _products.end() ? std::nullopt : std::optional(*found);
}

std::optional<IAPProduct> IAPProductCatalog::Get(std::string_view id) const {
    const auto found = std::ranges::find(_products, id, &IAPProduct::_id);
    return found == _products.end() ? std::nullopt : std::optional(*found);
}

void Purchaser::SetRealization(Realization purchase, PriceLookup price, Confirmation confirm, HeldPayments held) {
    State().realization = std::move(purchase);
    State().price = std::move(price);
    State().confirm = std::move(confirm);
    State().held = std::move(held);
}

Task<> Purchaser::Buy(IAPID id) {
    const auto product = IAPProductCatalog::Instance().Get(id);
    if (product) Purchasing()(*product);
    const std::string productId(engine::EnumName(id));
    const std::string receipt = co_await State().realization(productId);
    if (!receipt.empty() && product) Settle(*product, {productId, receipt});
    Analytics::AnalyticsSender::Send("dragons_shopBuy", {{"sku", productId}});
}

void Purchaser::SettleHeld() {
    if (!State().held) return;
    for (const Payment& payment : State().held()) {
        if (const auto product = ProductOf(payment.productId)) Settle(*product, payment);
    }
}

Task<ReceiptValidationResult> Purchaser::Settlement(std::string receipt) {
    return State().settlements[Digest(receipt)].GetTask();
}

std::optional<IAPPrice> Purchaser::GetProduct(IAPID id) {
    if (!IAPProductCatalog::Instance().Get(id)) return std::nullopt;
    IAPPrice price = State().price(engine::EnumName(id));
    if (price == IAPPrice()) return std::nullopt;
    return price;
}

Signal<const IAPProduct&>& Purchaser::Purchasing() {
    return State().purchasing;
}

Signal<const IAPProduct&>& Purchaser::Purchased() {
    return State().purchased;
}

Signal<>& Purchaser::Initialized() {
    return State().initialized;
}

} // namespace Emberfold
