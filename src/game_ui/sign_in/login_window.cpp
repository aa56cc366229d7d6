/*
 * Signs a player in with an email address and a PIN, in two steps. RequestPin asks for the PIN and
 * reveals the field for it, then SignIn sends both values, reports the event, runs the optional
 * callback and closes. An error in either step shows a message and leaves the window open for
 * another try.
 */
#include "game_ui/sign_in/login_window.h"

#include "foundation/utility/string_extentions.h"
#include "services/analytics/events.h"
#include "windows/framework/dialogs/ok_window.h"
#include "windows/framework/windows_manager.h"

bool EmailValidator::IsValid(const std::string& text) const {
    return StringExtentions::IsEmail(text);
}

bool PinValidator::IsValid(const std::string& text) const {
    // Counts decoded characters, not bytes: four letters of two bytes each count as 4, not 8. The
    // empty text is refused separately, so it fails even with a minimum of 0.
    return !text.empty() && engine::DecodeUtf8(text).size() >= _minLength;
}

void LoginWindow::Construct(std::shared_ptr<LoginManager> loginManager, std::shared_ptr<PinRequestManager> pinRequester,
                            std::shared_ptr<WindowsManager> windows, std::shared_ptr<GameAnalytics> analytics) {
    _loginManager = std::move(loginManager);
    _pinRequester = std::move(pinRequester);
    _windows = std::move(windows);
    _analytics = std::move(analytics);
}

void LoginWindow::OnCreate() {
    CloseOn(_exit);
    _getPin->SetListener(this, [this] { _getPinProcess.Start(RequestPin(), *this); });
    _login->SetListener(this, [this] { _loginProcess.Start(SignIn(), *this); });
    _email.Init();
    _pin.Init();
}

void LoginWindow::OnStart() {
    _analytics->Send(LoginAuthorizationStart());
    _pinRoot->SetActive(false);
}

void LoginWindow::OnUpdate() {
    // Checked each frame, so the button is blocked while a request is out and comes back by itself
    // when the routine ends, with or without an error.
    _getPin->SetInteractable(_email.Valid() && !_getPinProcess.Running());
    _login->SetInteractable(_email.Valid() && _pin.Valid() && !_loginProcess.Running());
    _wrongEmail->SetActive(!_email.Valid());
}

Routine LoginWindow::RequestPin() {
    if (const auto error = co_await _pinRequester->Call(_email.Value(), PinRequestManager::PinType::Login)) {
        co_return ShowError(*error);
    }
    _pinRoot->SetActive(true);
}

Routine LoginWindow::SignIn() {
    if (const auto error = co_await _loginManager->SignInPin(_email.Value(), _pin.Value())) co_return ShowError(*error);
    _analytics->Send(LoginAuthorizationFinish());
    // Runs before Close, while the window is still open.
    if (_onDone) _onDone();
    Close();
}

void LoginWindow::ShowError(const Error& error) {
    // The error code is turned into a text key, so the message comes from the text stored under
    // that key.
    _windows->GetOrSpawn<OkWindow>()->SetTextByKey(FormatErrorCode(error.code));
}
