/*
 * Compares the wallet's diamonds with the price and opens either the shortage window or a waiting
 * window that runs the purchase.
 */
#include "windows/shortage/gem_purchase.h"

#include "state/market/resources_market_manager.h"
#include "windows/framework/dialogs/waiting_window.h"
#include "windows/framework/windows_manager.h"
#include "windows/shortage/not_enough_gems_window.h"

void BuyForGems(WindowsManager& windows, const Wallet& wallet, std::shared_ptr<ResourcesMarketManager> market,
                ResourcePair goods, float gems) {
    if (wallet.diamond < gems) {
        windows.GetOrSpawn<NotEnoughGemsWindow>();
        return;
    }
    // The lambda copies the market pointer and the goods, because the purchase can outlast this
    // call.
    windows.GetOrSpawn<WaitingWindow>()
        ->Init([=] { return market->InstantPurchase(goods.first, goods.second); })
        .Detach();
}
