#pragma once

#include <functional>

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
    void Construct(std::shared_ptr<DragonsSaveManager> save) { _save = std::move(save); }
    INJECT(Construct);

    void OnCreate() override {
        _claim->SetListener(this, &DragonsRewardWindow::Claim);
        _amountArgs->SetArgs(kGemsAmount);
        _amount->SetText(ToText(kGemsAmount));
    }

    Task<> Claim() {
        co_await _save->Claim();
        if (_onClaimed) _onClaimed();
        if (Exists() && !IsDestroying()) Close();
    }

    std::shared_ptr<DragonsSaveManager> _save;
    std::function<void()> _onClaimed;
};
