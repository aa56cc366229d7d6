/*
 * Closes itself through the exit buttons, or through the store button, which opens the market on
 * its diamond section.
 */
#include "windows/shortage/not_enough_gems_window.h"

#include "game_ui/market/market_window.h"
#include "server/records/wallet.h"
#include "windows/framework/windows_manager.h"

void NotEnoughGemsWindow::Construct(std::shared_ptr<WindowsManager> windows) {
    _windows = std::move(windows);
}

void NotEnoughGemsWindow::OnStart() {
    CloseOn(_exits);
    _openStore->SetListener(this, &NotEnoughGemsWindow::OpenStore);
}

void NotEnoughGemsWindow::OpenStore() {
    // Closes first, so the market does not open beneath this window.
    Close();
    _windows->GetOrSpawn<MarketWindow>()->Init(CurrencyType::diamond);
}
