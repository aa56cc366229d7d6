#pragma once

#include "foundation/prelude.h"
#include "state/market/offers_manager.h"

class WindowsManager;

/// Follows the first offer of its kind.
class OfferPointer : public Component {
protected:
    using Offer = OffersManager::Offer;

    virtual bool Validate(const Offer& offer) const = 0;
    virtual void SetCurrentOffer(const Offer& offer) = 0;
    virtual void ClearOffer() = 0;

    void Open(const Offer& offer);

private:
    /// It takes the windows too, so that a subclass can open one from its very first reaction.
    void Construct(std::shared_ptr<OffersManager> offers, std::shared_ptr<WindowsManager> windows);
    INJECT(Construct);

    void OnDestroy() override { _sub.Dispose(); }
    void OnUpdated(const std::vector<Offer>& offers);

    std::shared_ptr<WindowsManager> _windows;
    Subscription _sub;
};

/// Puts a temporary offer before the player unasked.
class OfferSpawner final : public OfferPointer {
    bool Validate(const Offer& offer) const override { return offer.Temporaly; }
    void SetCurrentOffer(const Offer& offer) override { Open(offer); }
    void ClearOffer() override {}
};
