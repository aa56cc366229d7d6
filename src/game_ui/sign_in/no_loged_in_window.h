#pragma once

#include <functional>

#include "services/analytics/game_analytics.h"
#include "state/account/login_manager.h"
#include "windows/framework/window.h"

/// The front door for a player without a usable session: play as a guest, or sign in by e-mail.
class NoLogedInWindow : public Window {
public:
    Ref<ui::Button> _playAsQuest, _signIn;

    /// `onPlay` runs once the player is signed in, either way.
    void Init(std::function<void()> onPlay);

private:
    void Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<LoginManager> login,
                   std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);

    Task<> PlayAsGuest();
    void SignInByEmail();
    void Play();

    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<GameAnalytics> _analytics;
    std::function<void()> _onPlay;
};
