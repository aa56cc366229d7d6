/*
 * Declares the window that turns an offer into a view and then into a payment. Init sets up the
 * view, and its buttons lead back into the private coroutines or close the window.
 */
#pragma once

#include "foundation/containers/inspector_dictionary.h"
#include "game_ui/offers/offer_display.h"
#include "state/prices/enough_checker.h"
#include "windows/framework/window.h"

class GameAnalytics;
namespace IAP {
class ExternalPurchaser;
}

namespace Core::UI::Windows::Market {

/// Shows one offer in the view that it asks for, and sells it.
class OfferWindow : public Window {
public:
    using Offer = OffersManager::Offer;

    /// By an offer's main view.
    InspectorDictionary<int, Template<OfferDisplay>> _displays;
    Ref<SceneObject> _displayRoot;

    /// May be called again, with another offer.
    void Init(const Offer& offer);

private:
    void Construct(std::shared_ptr<OffersManager> offers, std::shared_ptr<IAP::ExternalPurchaser> purchaser,
                   std::shared_ptr<WindowsManager> windows, std::shared_ptr<OfferDisplay::Fabric> fabric,
                   std::shared_ptr<EnoughChecker> checker, std::shared_ptr<GameAnalytics> analytics,
                   std::shared_ptr<IAP::StorePurchaser> store);
    INJECT(Construct);

    // Asks the store by sku at each call. The text goes into analytics events only; the view gets
    // its own price.
    std::string PriceText(const Offer& offer) const;
    Task<> Purchase(Offer offer);
    // Gives true only when the payment succeeded. The balance check belongs to Purchase and must
    // come first.
    Task<bool> Pay(Offer offer);

    std::shared_ptr<OffersManager> _offers;
    std::shared_ptr<IAP::ExternalPurchaser> _purchaser;
    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<OfferDisplay::Fabric> _fabric;
    std::shared_ptr<EnoughChecker> _checker;
    std::shared_ptr<GameAnalytics> _analytics;
    std::shared_ptr<IAP::StorePurchaser> _store;
    // Empty until Init first creates a view; each later view replaces and destroys this one.
    Ref<OfferDisplay> _current;
};

} // namespace Core::UI::Windows::Market
