#pragma once

#include "services/ads/ad_display.h"
#include "state/account/login_manager.h"
#include "state/catalogs/constants.h"
#include "windows/framework/window.h"
#include "windows/popups/pop_up_motion.h"

/// A pop-up that ends a server's timer early, for gems or for an ad. It hides when the time runs out.
class TimerSkipWindow : public Window {
public:
    Ref<ui::Button> _hide, _skip, _speedUp;
    Ref<PopUpMotion> _motion;
    Ref<ui::Text> _skipPrice, _timeLeft;
    Color _enoughGems, _deficitGems;
    Ref<ui::Image> _back;
    Color _enoughBack, _deficitBack;

    void Hide();

protected:
    void SetMotion(Vec3 position) { _motion->Enable(position); }

    /// When the timer ends, in Unix milliseconds.
    virtual int64_t Penalty() const = 0;
    virtual ::AdSource AdSource() const = 0;
    virtual Task<> SkipByGems(int64_t durationMs, float gems) = 0;
    /// True when the timer is over afterwards.
    virtual Task<bool> SkipByAd(int64_t durationMs) = 0;

private:
    void Construct(std::shared_ptr<LoginManager> user, std::shared_ptr<WindowsManager> windows,
                   std::shared_ptr<AdDisplay> ad, std::shared_ptr<Core::Managers::Constants> constants);
    INJECT(Construct);

    void OnCreate() override;
    void OnUpdate() override;
    float GetGemsAmount(int64_t durationMs) const;
    bool EnoughGems(float amount) const { return amount <= _user->Wallet().Current().Get(CurrencyType::diamond); }
    Task<> Skip();
    Task<> SpeedUp();

    std::shared_ptr<LoginManager> _user;
    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<AdDisplay> _ad;
    std::shared_ptr<Core::Managers::Constants> _constants;

    // As of the last frame.
    bool _enough = false;
    float _gems = 0;
    int64_t _duration = 0;
};
