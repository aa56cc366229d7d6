/*
 * Runs the shop window: it reads the price list, fills the sections from it and carries out
 * purchases. Every read goes through Reload, which puts up the waiting overlay, and Reloading,
 * which raises the busy marker, awaits the read and passes the goods to the categories. Their
 * tiles report taps to OnUnitClicked, which picks a way to pay and reads the list again after a
 * success. OnUpdate starts the same read once the goods' timers are no longer valid.
 */
#include "game_ui/market/market_window.h"

#include "game_ui/market/market_category.h"
#include "services/ads/ad_display.h"
#include "services/analytics/events.h"
#include "services/analytics/game_analytics.h"
#include "services/purchases/external_purchaser.h"
#include "state/building/pocket_manager.h"
#include "windows/framework/dialogs/waiting_window.h"
#include "windows/framework/windows_manager.h"
#include "windows/shortage/not_enough_gems_window.h"

namespace {

// Counted from the end of a read: one that finishes at second 100 allows the next timer check at
// 105.
constexpr float kRecheckSeconds = 5;

} // namespace

void MarketWindow::Construct(std::shared_ptr<ExternalPurchaser> purchaser, std::shared_ptr<MarketManager> market,
                             std::shared_ptr<WindowsManager> windows, std::shared_ptr<EnoughChecker> checker,
                             std::shared_ptr<PocketManager> pocket, std::shared_ptr<GameAnalytics> analytics,
                             std::shared_ptr<AdDisplay> adDisplay) {
    _purchaser = std::move(purchaser);
    _market = std::move(market);
    _windows = std::move(windows);
    _checker = std::move(checker);
    _pocket = std::move(pocket);
    _analytics = std::move(analytics);
    _adDisplay = std::move(adDisplay);
    // Sent at injection and not in Init, so another Init on the same window does not report
    // another opening.
    _analytics->Send(ShopOpened());
    _updateNfts->SetListener(this, &MarketWindow::RefreshNfts);
}

MarketWindow& MarketWindow::Init() {
    Refresh();
    return *this;
}

MarketWindow& MarketWindow::Init(CurrencyType currencyType) {
    Refresh();
    // 0 is the bottom of the list. Other currencies leave the position alone.
    if (currencyType == CurrencyType::diamond) _scroller->SetNormalizedPosition(0);
    return *this;
}

// Both positions are taken in the scroller's space, so that they can be subtracted although the
// boxes have different parents. With the panel at y 500 and the target at y -300, the panel is set
// to y 800.
void MarketWindow::SnapTo(ui::Box& target) {
    const auto local = [this](ui::Box& box) {
        return Vec2(_scroller->Node().InverseTransformPoint(box.Node().Position()));
    };
    _contentPanel->SetAnchoredPosition(local(*_contentPanel) - local(target));
}

void MarketWindow::OnUpdate() {
    // An active marker means that a read is still running, so no second one is started on top of
    // it.
    if (IsDestroying() || _updateRoot->IsActiveSelf() || Time::Now() < _nextCheckTime) return;
    if (!_market->ValidTimers(TimeUtils::UnixNowMs())) Refresh();
}

// Takes the read as a member function, so that the price list and the ad draw share one path. The
// task is detached: callers such as Init return without waiting for the goods.
void MarketWindow::Reload(Task<bool> (MarketWindow::*read)()) {
    _windows->GetOrSpawn<WaitingWindow>()->Init([this, read] { return Reloading(read); }).Detach();
}

Task<> MarketWindow::Reloading(Task<bool> (MarketWindow::*read)()) {
    // A read that fails leaves the marker up, and so the renewal check paused, for as long as the window is open.
    _updateRoot->SetActive(true);
    const bool fill = co_await (this->*read)();
    // The window may have been destroyed during the wait, and its fields must not be touched then.
    if (!Exists()) co_return;
    if (fill) {
        const OnGoodClicked onClicked = [this](MarketGoodPtr good) { OnUnitClicked(std::move(good)).Detach(); };
        // Each section gets the whole list and picks out its own kind.
        for (const auto& category : _categories) category->Init(_market->Goods().Values(), onClicked);
    }
    _updateRoot->SetActive(false);
    _nextCheckTime = Time::Now() + kRecheckSeconds;
}

Task<bool> MarketWindow::ReadPriceList() {
    co_await _market->Update();
    co_return true;
}

// Without a watched ad nothing is requested, and the false result makes Reloading leave the
// sections as they are.
Task<bool> MarketWindow::DrawBuildings() {
    const bool watched = co_await _adDisplay->Show(AdSource::RefreshShopNfts, AdReward::Default);
    if (watched) co_await _market->RefreshNfts();
    co_return watched;
}

// Takes the good by value, so the coroutine's own frame keeps it alive across the waits, even if a
// refresh replaces the list.
Task<> MarketWindow::OnUnitClicked(MarketGoodPtr good) {
    const std::string name = good->Name;
    const bool external = good->Price.PriceType == MarketPrice::Type::External;
    std::function<Task<bool>()> purchase;
    if (external) {
        purchase = [this, name] { return StorePurchase(name); };
    } else {
        switch (CheckResources(good->Price.InternalPrice)) {
            case ResourceCheck::Enough: purchase = [this, good] { return _market->InternalPurchase(good); }; break;
            case ResourceCheck::HiddenAdDeficit: purchase = [this, good] { return PurchaseAfterAd(good); }; break;
            // Leaves before the waiting overlay, since there is no purchase to run.
            case ResourceCheck::DiamondsDeficit: _windows->Spawn<NotEnoughGemsWindow>(); co_return;
        }
    }

    const bool bought = co_await _windows->GetOrSpawn<WaitingWindow>()->Init(std::move(purchase));
    if (bought && Exists()) Refresh();
    if (good.As<NftGood>()) co_await _pocket->Update();
    // Store purchases are left out because StorePurchase has already reported them; without the
    // check they would count twice.
    if (bought && !external) _analytics->Send(ShopPurchased(name, false));
}

Task<bool> MarketWindow::StorePurchase(std::string name) {
    const auto result = co_await _purchaser->Purchase(name, Lifetime());
    if (result.Success()) _analytics->Send(ShopPurchased(name, true));
    co_return result.Success();
}

// An ad that was not watched to its reward ends the attempt before the market is asked.
Task<bool> MarketWindow::PurchaseAfterAd(MarketGoodPtr good) {
    // The server decides whether what the ad earned, with what the player holds, pays for it.
    if (!co_await _adDisplay->Show(AdSource::FreeShop, AdReward::Default)) co_return false;
    co_return co_await _market->InternalPurchase(good);
}

// A missing ad currency takes precedence: a player short of both it and diamonds gets
// HiddenAdDeficit and is shown an ad. A lack of anything else, whichever resource it is, comes
// back as DiamondsDeficit.
MarketWindow::ResourceCheck MarketWindow::CheckResources(const ResourceAmounts& resources) const {
    ResourcePairs deficit;
    if (_checker->Check(resources, deficit)) return ResourceCheck::Enough;
    const int hiddenAd = CurrencyTypeExtentions::GetResourceId(CurrencyType::hiddenAd);
    const bool lacksAd = std::ranges::any_of(deficit, [hiddenAd](const auto& lack) {
        const auto& [resourceId, amount] = lack;
        return resourceId == hiddenAd;
    });
    return lacksAd ? ResourceCheck::HiddenAdDeficit : ResourceCheck::DiamondsDeficit;
}
