/*
 * Declares the form that links an address and the notice that follows its success. The template
 * fills the public references, Construct supplies the services, and OnCreate connects the buttons
 * to the requests.
 */
#pragma once

#include "game_ui/binding/tranzition_triggers.h"
#include "services/analytics/game_analytics.h"
#include "state/account/login_manager.h"
#include "state/account/pin_request_manager.h"
#include "windows/framework/window.h"

/// Links an e-mail address to a guest's account. What may be pressed when is up to its template's state machine.
class BindWindow : public Window {
public:
    Ref<Core::UI::Windows::Login::BindWindowEmailInput> _email;
    Ref<Core::UI::Windows::Login::BindWindowPinInput> _pin;
    // Told the address after each successful request for a PIN.
    Ref<Core::UI::Windows::Login::PinSendedTrigger> _pinTrigger;
    // Must be set before OnCreate runs, which attaches the listeners to them.
    Ref<ui::Button> _exit, _bind, _getPin;

private:
    void Construct(std::shared_ptr<LoginManager> login, std::shared_ptr<PinRequestManager> pinRequester,
                   std::shared_ptr<WindowsManager> windows, std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);

    void OnCreate() override;
    Task<> RequestPin();
    Task<> Bind();
    void TrySpawnErrorWindow(const std::optional<Error>& error);

    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<PinRequestManager> _pinRequester;
    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<GameAnalytics> _analytics;
};

class BindSuccessWindow : public Window {
public:
    // Pressing any one of these closes the notice.
    std::vector<Ref<ui::Button>> _hide;

private:
    void OnCreate() override { CloseOn(_hide); }
};
