/*
 * Declares the views that an offer can be shown in. The base class holds the buttons and prices
 * that they share, and each subclass adds its own content in InitInfo. Apart from the optional
 * price, the references must be set before Init, which uses them unchecked.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "foundation/pools/fabric.h"
#include "foundation/widgets/localized_text_args.h"
#include "game_ui/offers/iap_button.h"
#include "server/records/wallet.h"
#include "state/market/offers_manager.h"
#include "windows/displays/resource_price.h"

class BuildingDisplay;
class LoginManager;

/// One way of laying out an offer.
class OfferDisplay : public Component {
public:
    using Fabric = ::Fabric<OfferDisplay>;
    using Offer = OffersManager::Offer;

    Ref<ui::Button> _hide, _purchase;
    Ref<IAPButton> _iapInfo;
    /// Optional.
    Ref<ResourcePrice> _internalPrice;

    void Init(const Offer& offer, std::function<void(Offer)> onPurchasing, std::function<void()> onHide);

protected:
    // Called at the end of each Init, so a view that is filled again must overwrite what it showed
    // before.
    virtual void InitInfo(const Offer& offer) = 0;
};

class ResourcesOfferDisplay final : public OfferDisplay {
public:
    // Matched to the offer's resources by index; units left over are hidden.
    std::vector<Ref<ResourceAmountUnit>> _resources;

private:
    void InitInfo(const Offer& offer) override;
};

class ResourceBuildingOfferDisplay final : public OfferDisplay {
public:
    /// The text ids whose amounts fill the sentence.
    std::vector<std::string> _resources;
    Ref<LocalizedTextArgs> _resouceAmount;
    std::vector<Ref<BuildingDisplay>> _buildings;

private:
    void InitInfo(const Offer& offer) override;
};

/// Turns some of a currency into more of it.
class TransmutationOfferDisplay final : public OfferDisplay {
public:
    Ref<ui::Text> _beforeAmount, _afterAmount;
    Ref<LocalizedTextArgs> _beforeAndAfterAmount;
    // Follows the wallet, not the offer, so it can change while the view is open.
    Ref<ResourceAmountUnit> _currentAmount;
    // Chooses the balance in _currentAmount only; the before and after amounts come from the
    // offer.
    CurrencyType _currency = CurrencyType::diamond;

private:
    void Construct(std::shared_ptr<LoginManager> login);
    INJECT(Construct);

    void OnDestroy() override { _sub.Dispose(); }
    void InitInfo(const Offer& offer) override;

    Subscription _sub;
};
