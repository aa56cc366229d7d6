/*
 * Runs the two requests that link an address: RequestPin asks for a PIN, and Bind sends address
 * and PIN together. Both await their call through a waiting window and show any error in an OK
 * window.
 */
#include "game_ui/binding/bind_window.h"

#include "game_ui/sign_in/login_window.h"
#include "services/analytics/events.h"
#include "windows/framework/dialogs/ok_window.h"
#include "windows/framework/dialogs/waiting_window.h"
#include "windows/framework/windows_manager.h"

void BindWindow::Construct(std::shared_ptr<LoginManager> login, std::shared_ptr<PinRequestManager> pinRequester,
                           std::shared_ptr<WindowsManager> windows, std::shared_ptr<GameAnalytics> analytics) {
    _login = std::move(login);
    _pinRequester = std::move(pinRequester);
    _windows = std::move(windows);
    _analytics = std::move(analytics);
}

void BindWindow::OnCreate() {
    CloseOn(_exit);
    _getPin->SetListener(this, &BindWindow::RequestPin);
    _bind->SetListener(this, &BindWindow::Bind);
}

Task<> BindWindow::RequestPin() {
    // Copied before the wait, so that the trigger gets the address the PIN was requested for, even
    // if the field is edited meanwhile.
    const std::string email = _email->Email();
    const auto error = co_await _windows->GetOrSpawn<WaitingWindow>()->Init(
        [&] { return _pinRequester->Call(email, PinRequestManager::PinType::Bind); });
    // The window may have gone during the wait, so its widgets are not touched before this check.
    if (!Exists()) co_return;
    if (!error) {
        _pinTrigger->Send(email);
        _pin->ShowTimer();
    }
    TrySpawnErrorWindow(error);
}

Task<> BindWindow::Bind() {
    const auto error = co_await _windows->GetOrSpawn<WaitingWindow>()->Init(
        [this] { return _login->BindEmail(_email->Email(), _pin->Pin()); });
    // Stands ahead of the check below, so a successful link is reported even when the window has
    // closed meanwhile.
    if (!error) _analytics->Send(MailLinked());
    if (!Exists()) co_return;
    if (!error) {
        _windows->Spawn<BindSuccessWindow>();
        Close();
    }
    TrySpawnErrorWindow(error);
}

// Does nothing without an error, so callers pass their result on unchecked.
void BindWindow::TrySpawnErrorWindow(const std::optional<Error>& error) {
    if (error) _windows->GetOrSpawn<OkWindow>()->SetTextByKey(LoginWindow::FormatErrorCode(error->code));
}
