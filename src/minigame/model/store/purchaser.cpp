#include "minigame/model/store/purchaser.h"

#include "engine/core/assets.h"
#include "minigame/ui/services/analytics_sender.h"

namespace Emberfold {
namespace {

struct PurchaserState {
    Purchaser::Realization realization;
    Purchaser::PriceLookup price;
    Signal<const IAPProduct&> purchasing, purchased;
    Signal<> initialized;
};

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

void Purchaser::SetRealization(Realization purchase, PriceLookup price) {
    Global<PurchaserState>().realization = std::move(purchase);
    Global<PurchaserState>().price = std::move(price);
}

Task<> Purchaser::Buy(IAPID id) {
    const auto product = IAPProductCatalog::Instance().Get(id);
    if (product) Purchasing()(*product);
    const bool bought = co_await Global<PurchaserState>().realization(engine::EnumName(id));
    if (bought && product) Purchased()(*product);
    Analytics::AnalyticsSender::Send("dragons_shopBuy", {{"sku", engine::EnumName(id)}});
}

std::optional<IAPPrice> Purchaser::GetProduct(IAPID id) {
    if (!IAPProductCatalog::Instance().Get(id)) return std::nullopt;
    IAPPrice price = Global<PurchaserState>().price(engine::EnumName(id));
    if (price == IAPPrice()) return std::nullopt;
    return price;
}

Signal<const IAPProduct&>& Purchaser::Purchasing() {
    return Global<PurchaserState>().purchasing;
}

Signal<const IAPProduct&>& Purchaser::Purchased() {
    return Global<PurchaserState>().purchased;
}

Signal<>& Purchaser::Initialized() {
    return Global<PurchaserState>().initialized;
}

} // namespace Emberfold
