/*
 * Fills the views that present an offer. The shared Init wires the buttons and prices, then calls
 * InitInfo, where each kind of view fills in its own content.
 */
#include "game_ui/offers/offer_display.h"

#include "foundation/utility/text_formatting.h"
#include "state/account/login_manager.h"
#include "windows/build_menu/building_display.h"

void OfferDisplay::Init(const Offer& offer, std::function<void(Offer)> onPurchasing, std::function<void()> onHide) {
    _hide->SetListener(this, std::move(onHide));
    // The offer is copied into the listener, so a later press doesn't depend on the caller's
    // object still being there.
    _purchase->SetListener(this, [offer, onPurchasing = std::move(onPurchasing)] { onPurchasing(offer); });
    _iapInfo->Init(offer.Sku);
    if (_internalPrice) _internalPrice->Init(offer.InternalPrice);
    InitInfo(offer);
}

void ResourcesOfferDisplay::InitInfo(const Offer& offer) {
    for (size_t index = 0; index < _resources.size(); ++index) {
        const bool used = index < offer.Resources.size();
        _resources[index]->SetActive(used);
        if (used) _resources[index]->Init(offer.Resources[index].resource, offer.Resources[index].count);
    }
}

// Amounts keep the order of _resources, and an id that the offer lacks gives 0 instead of being
// dropped, so later arguments don't shift. For gold and diamond, an offer of 50 diamond alone
// gives 0 and 50.
void ResourceBuildingOfferDisplay::InitInfo(const Offer& offer) {
    std::vector<std::string> amounts;
    for (const std::string& id : _resources) {
        const auto found = std::ranges::find(offer.Resources, id, &ResourceAmount::resource);
        amounts.push_back(ToText(found != offer.Resources.end() ? found->count : 0));
    }
    _resouceAmount->SetArgs(std::move(amounts));

    for (size_t index = 0; index < std::min(_buildings.size(), offer.Buildings.size()); ++index) {
        _buildings[index]->Init(offer.Buildings[index]);
    }
}

void TransmutationOfferDisplay::Construct(std::shared_ptr<LoginManager> login) {
    _sub.Dispose();
    _sub = Follow(login->Wallet(), this, [this](const Wallet& wallet) {
        _currentAmount->Init(CurrencyTypeExtentions::GetResourceId(_currency), wallet.Get(_currency));
    });
}

void TransmutationOfferDisplay::InitInfo(const Offer& offer) {
    const ResourceAmounts &price = offer.InternalPrice, &gain = offer.Resources;
    // The view compares two amounts of one resource, so it needs exactly one price and one gain of
    // the same kind. Otherwise its texts stay as they were.
    if (price.size() != 1 || gain.size() != 1 || price[0].resource != gain[0].resource) {
        return Log<TransmutationOfferDisplay>::Warn("Incorrect offer");
    }
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    const auto whole = [](float count) { return TextFormatting::FormatWhole(engine::RoundHalfEven(count)); };
    const std::string before = whole(price[0].count), after = whole(gain[0].count);
    _beforeAmount->SetText(before);
    _afterAmount->SetText(after);
    _beforeAndAfterAmount->SetArgs(before, after);
}
