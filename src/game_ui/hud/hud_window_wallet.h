#pragma once

#include "windows/displays/wallet_display.h"

class LoginManager;
class WindowsManager;

/// The player's currencies, each of which leads to the market.
class HudWindowWallet : public Component {
public:
    std::vector<Ref<WalletDisplay>> _displays;

private:
    void Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<LoginManager> login);
    INJECT(Construct);

    std::shared_ptr<WindowsManager> _windows;
};
