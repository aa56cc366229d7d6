/*
 * Declares the price button and the two windows that sell contest entry and offer ads. The first
 * window clones a TicketButton for each catalog price and gives it two callbacks, one for a price
 * the player can pay and one for a shortage. The windows share no state directly: the first spawns
 * the second, which reads the wallet for itself.
 */
#pragma once

#include <functional>

#include "foundation/pools/fabric.h"
#include "services/ads/ad_display.h"
#include "services/analytics/game_analytics.h"
#include "state/account/login_manager.h"
#include "state/catalogs/constants.h"
#include "state/contests/contest_room_manager.h"
#include "windows/displays/resource_price.h"
#include "windows/framework/window.h"

/// One of the ways to pay for a ticket.
class TicketButton : public Component {
public:
    using Fabric = ::Fabric<TicketButton>;

    Ref<ResourcePrice> _price;
    Ref<ui::Button> _button;

    void Init(int index, const ResourceAmounts& price, std::function<void(int)> onClicked,
              std::function<void(const ResourcePairs&)> onFailed);
    void Buy();

private:
    void Construct(std::shared_ptr<EnoughChecker> checker);
    INJECT(Construct);

    std::shared_ptr<EnoughChecker> _checker;
    // Handed back through _onClicked, so the owner can tell which price was chosen.
    int _index = 0;
    std::function<void(int)> _onClicked;
    // Receives what the checker found lacking, in place of _onClicked and never along with it.
    std::function<void(const ResourcePairs&)> _onFailed;
};

/// Sells entry to a contest room.
class CompetitionsNotEnoughTicketsWindow : public Window {
public:
    // Each of these buttons closes the window.
    std::vector<Ref<ui::Button>> _hide;
    Template<TicketButton> _template;
    Ref<SceneObject> _buttonsRoot;
    Ref<ui::Button> _watchAd;

    // Builds the price buttons from the injected catalog and fabric, so it must follow Construct.
    // Later calls do nothing.
    void Init();

private:
    void Construct(std::shared_ptr<Core::Managers::Constants> constants,
                   std::shared_ptr<ContestRoomManager> contestRoom, std::shared_ptr<WindowsManager> windows,
                   std::shared_ptr<AdDisplay> ad, std::shared_ptr<TicketButton::Fabric> fabric,
                   std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);

    Task<> Buy(int priceIndex);
    void Deficit(const ResourcePairs& deficit);
    void ShowAd();

    std::shared_ptr<Core::Managers::Constants> _constants;
    std::shared_ptr<ContestRoomManager> _contestRoom;
    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<AdDisplay> _ad;
    std::shared_ptr<TicketButton::Fabric> _fabric;
    std::shared_ptr<GameAnalytics> _analytics;
    bool _inited = false;
};

/// Offers an ad for the currency that tickets ask for.
class CompetitionsNotActivePointsWindow : public Window {
public:
    Ref<ui::Text> _amount;
    std::vector<Ref<ui::Button>> _hide;
    Ref<ui::Button> _watchAd;
    Ref<ui::ScrollView> _scrollRect;
    /// The list holds still for this long, while the window comes in.
    float _animationDuration = 0;

private:
    void Construct(std::shared_ptr<LoginManager> login, std::shared_ptr<AdDisplay> adDisplay);
    INJECT(Construct);

    void OnStart() override;
    void OnDestroy() override { _sub.Dispose(); }

    // Replaced on each Construct and dropped in OnDestroy, because its callback writes to _amount.
    Subscription _sub;
};
