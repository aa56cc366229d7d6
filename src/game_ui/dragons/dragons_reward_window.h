#pragma once

#include <functional>

#include "state/account/login_manager.h"
#include "state/dragons/dragons_save_manager.h"
#include "windows/framework/window.h"

/// Claims the gems that a castle of Emberfold earns.
class DragonsRewardWindow : public Window {
public:
    static constexpr int kGemsAmount = 20;

    Ref<ui::Button> _claim;
    Ref<ui::Text> _amountArgs, _amount;

    /// `onClaimed` runs after the server has answered, whatever it said.
    void Init(std::function<void()> onClaimed) { _onClaimed = std::move(onClaimed); }

private:
    void Construct(std::shared_ptr<DragonsSaveManager> save, std::shared_ptr<LoginManager> login) {
        _save = std::move(save);
        _login = std::move(login);
    }
    INJECT(Construct);

    void OnCreate() override {
        _claim->SetListener(this, &DragonsRewardWindow::Claim);
        _amountArgs->SetArgs(kGemsAmount);
        _amount->SetText(ToText(kGemsAmount));
    }

    Task<> Claim() {
        // The prize of the player signed in, whose castles the server counted.
        co_await _save->Claim(_login->Login().Current().UserId);
        if (_onClaimed) _onClaimed();
        if (Exists() && !IsDestroying()) Close();
    }

    std::shared_ptr<DragonsSaveManager> _save;
    std::shared_ptr<LoginManager> _login;
    std::function<void()> _onClaimed;
};
