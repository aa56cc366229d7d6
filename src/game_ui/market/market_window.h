#pragma once

#include "engine/ui/widgets.h"
#include "server/records/wallet.h"
#include "state/market/market_manager.h"
#include "state/prices/enough_checker.h"
#include "windows/framework/window.h"

class AdDisplay;
class GameAnalytics;
class MarketCategory;
class PocketManager;
namespace IAP {
class ExternalPurchaser;
}

/// The shop: goods for store money, for resources, for an ad, or for nothing.
class MarketWindow : public Window {
public:
    enum class ResourceCheck { Enough, DiamondsDeficit, HiddenAdDeficit };

    std::vector<Ref<MarketCategory>> _categories;
    Ref<ui::Button> _exit;
    /// Shown while goods are being read.
    Ref<SceneObject> _updateRoot;
    Ref<ui::ScrollView> _scroller;
    Ref<ui::Box> _contentPanel, _buildings;
    Ref<ui::Button> _updateNfts;

    MarketWindow& Init();
    /// Opens at the bottom, where the diamonds are, for that currency.
    MarketWindow& Init(CurrencyType currencyType);
    void ShowBuildings() { SnapTo(*_buildings); }

private:
    void Construct(std::shared_ptr<IAP::ExternalPurchaser> purchaser, std::shared_ptr<MarketManager> market,
                   std::shared_ptr<WindowsManager> windows, std::shared_ptr<EnoughChecker> checker,
                   std::shared_ptr<PocketManager> pocket, std::shared_ptr<GameAnalytics> analytics,
                   std::shared_ptr<AdDisplay> adDisplay);
    INJECT(Construct);

    void OnCreate() override { CloseOn(_exit); }
    void OnUpdate() override;
    void SnapTo(ui::Box& target);

    void Refresh() { Reload(&MarketWindow::ReadPriceList); }
    void RefreshNfts() { Reload(&MarketWindow::DrawBuildings); }
    /// Runs the read behind the waiting overlay and the busy marker, and fills the sections if it says so.
    void Reload(Task<bool> (MarketWindow::*read)());
    Task<> Reloading(Task<bool> (MarketWindow::*read)());
    Task<bool> ReadPriceList();
    Task<bool> DrawBuildings();

    /// Chooses how the good is paid for, runs that behind the waiting overlay, and reads again what it changed.
    Task<> OnUnitClicked(MarketGoodPtr good);
    ResourceCheck CheckResources(const ResourceAmounts& resources) const;
    Task<bool> StorePurchase(std::string name);
    Task<bool> PurchaseAfterAd(MarketGoodPtr good);

    std::shared_ptr<IAP::ExternalPurchaser> _purchaser;
    std::shared_ptr<MarketManager> _market;
    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<EnoughChecker> _checker;
    std::shared_ptr<PocketManager> _pocket;
    std::shared_ptr<GameAnalytics> _analytics;
    std::shared_ptr<AdDisplay> _adDisplay;
    /// Keeps a server that will not renew a store from being asked again every frame.
    float _nextCheckTime = 0;
};
