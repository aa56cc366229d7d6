/*
 * Binds each currency display to the account's wallet at injection, and makes a tap on one open
 * the market with that display's currency.
 */
#include "game_ui/hud/hud_window_wallet.h"

#include "game_ui/market/market_window.h"
#include "state/account/login_manager.h"
#include "windows/framework/windows_manager.h"

void HudWindowWallet::Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<LoginManager> login) {
    _windows = std::move(windows);
    for (const auto& display : _displays) {
        display->Init(login->Wallet(),
                      [this](WalletDisplay& tapped) { _windows->GetOrSpawn<MarketWindow>()->Init(tapped.Type()); });
    }
}
