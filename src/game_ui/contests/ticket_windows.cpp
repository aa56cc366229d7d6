/*
 * Takes payment for entry to a contest room and offers an ad when the player falls short. A
 * TicketButton checks its price at the tap and calls back into CompetitionsNotEnoughTicketsWindow:
 * an affordable price leads to Buy, a shortage to Deficit, which may open
 * CompetitionsNotActivePointsWindow. Both windows start the same ad through EarnTicketCurrency
 * without waiting for its result; the second one shows the balance by following the wallet.
 */
#include "game_ui/contests/ticket_windows.h"

#include "services/analytics/events.h"
#include "windows/framework/windows_manager.h"

namespace {

void EarnTicketCurrency(AdDisplay& ads) {
    ads.Show(AdSource::CompetitionsWindow, AdReward::ExposedOnly).Detach();
}

} // namespace

void TicketButton::Construct(std::shared_ptr<EnoughChecker> checker) {
    _checker = std::move(checker);
    _button->SetListener(this, &TicketButton::Buy);
}

void TicketButton::Init(int index, const ResourceAmounts& price, std::function<void(int)> onClicked,
                        std::function<void(const ResourcePairs&)> onFailed) {
    _index = index;
    _onClicked = std::move(onClicked);
    _onFailed = std::move(onFailed);
    _price->Init(price);
}

void TicketButton::Buy() {
    ResourcePairs deficit;
    // The price is read from the display at the tap. Neither callback is tested for being empty,
    // so Init must have run before the button can be tapped.
    _checker->Check(_price->Updated().Current(), deficit) ? _onClicked(_index) : _onFailed(deficit);
}

void CompetitionsNotEnoughTicketsWindow::Construct(std::shared_ptr<Core::Managers::Constants> constants,
                                                   std::shared_ptr<ContestRoomManager> contestRoom,
                                                   std::shared_ptr<WindowsManager> windows,
                                                   std::shared_ptr<AdDisplay> ad,
                                                   std::shared_ptr<TicketButton::Fabric> fabric,
                                                   std::shared_ptr<GameAnalytics> analytics) {
    _constants = std::move(constants);
    _contestRoom = std::move(contestRoom);
    _windows = std::move(windows);
    _ad = std::move(ad);
    _fabric = std::move(fabric);
    _analytics = std::move(analytics);
}

void CompetitionsNotEnoughTicketsWindow::Init() {
    // A second pass would add another full set of price buttons.
    if (std::exchange(_inited, true)) return;
    CloseOn(_hide);
    _watchAd->SetListener(this, &CompetitionsNotEnoughTicketsWindow::ShowAd);
    // The index is the price's place in the catalog list. With three prices the buttons get 0, 1
    // and 2, and an affordable tap on the second one leads to Enter(1).
    for (int index = 0; const ResourceAmounts& price : _constants->Catalog().Current().ContestTicketPrices()) {
        _fabric->Instantiate(_template, _buttonsRoot)
            ->Init(
                index++, price, [this](int chosen) { Buy(chosen).Detach(); },
                [this](const ResourcePairs& deficit) { Deficit(deficit); });
    }
}

Task<> CompetitionsNotEnoughTicketsWindow::Buy(int priceIndex) {
    if (co_await _contestRoom->Enter(priceIndex)) _analytics->Send(CompetitionsEnteredEvent(priceIndex));
    // Reached after a refused entry too. The window may have been closed while Enter was pending,
    // hence the test.
    if (Exists() && !IsDestroying()) Close();
}

void CompetitionsNotEnoughTicketsWindow::Deficit(const ResourcePairs& deficit) {
    const int adCurrency = CurrencyTypeExtentions::GetResourceId(CurrencyType::exposedAd);
    // A deficit made up only of other resources opens nothing.
    if (std::ranges::count(deficit, adCurrency, &ResourcePair::first) > 0)
        _windows->Spawn<CompetitionsNotActivePointsWindow>();
}

void CompetitionsNotEnoughTicketsWindow::ShowAd() {
    EarnTicketCurrency(*_ad);
}

void CompetitionsNotActivePointsWindow::Construct(std::shared_ptr<LoginManager> login,
                                                  std::shared_ptr<AdDisplay> adDisplay) {
    _sub.Dispose();
    _sub = Follow(login->Wallet(), this, [this](const Wallet& wallet) { _amount->SetText(ToText(wallet.exposedAd)); });
    _watchAd->SetListener(this, [adDisplay] { EarnTicketCurrency(*adDisplay); });
    CloseOn(_hide);
}

void CompetitionsNotActivePointsWindow::OnStart() {
    _scrollRect->SetEnabled(false);
    _scrollRect->StopMovement();
    CallAfter(_animationDuration, [this] { _scrollRect->SetEnabled(true); });
}
