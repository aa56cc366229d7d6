/*
 * Offers two ways in, which both end in Play: a guest sign-in by device id, awaited behind a
 * waiting window, and a login window that gets Play as its callback.
 */
#include "game_ui/sign_in/no_loged_in_window.h"

#include "game_ui/sign_in/login_window.h"
#include "services/analytics/events.h"
#include "windows/framework/dialogs/waiting_window.h"
#include "windows/framework/windows_manager.h"

void NoLogedInWindow::Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<LoginManager> login,
                                std::shared_ptr<GameAnalytics> analytics) {
    _windows = std::move(windows);
    _login = std::move(login);
    _analytics = std::move(analytics);
}

void NoLogedInWindow::Init(std::function<void()> onPlay) {
    _onPlay = std::move(onPlay);
    _playAsQuest->SetListener(this, &NoLogedInWindow::PlayAsGuest);
    _signIn->SetListener(this, &NoLogedInWindow::SignInByEmail);
}

Task<> NoLogedInWindow::PlayAsGuest() {
    _analytics->Send(QuestAuthorizationStart());
    const auto error = co_await _windows->Spawn<WaitingWindow>()->Init([this] { return _login->SignInDeviceId(); });
    // A failed sign-in leaves this window open for another try and sends no finish event.
    if (error) co_return;
    _analytics->Send(QuestAuthorizationFinish());
    // The window may have gone during the wait; then neither Close nor _onPlay must run.
    if (Exists()) Play();
}

void NoLogedInWindow::SignInByEmail() {
    _windows->Spawn<LoginWindow>()->Init(engine::Weakly(this, &NoLogedInWindow::Play));
}

void NoLogedInWindow::Play() {
    Close();
    if (_onPlay) _onPlay();
}
