/*
 * Declares a sign-in window with one routine for requesting a PIN and one for signing in, and a
 * validator for each input. Construct takes the services and Init stores the caller's callback,
 * while the window's template fills the public references and the validators' inputs.
 */
#pragma once

#include <functional>

#include "foundation/timing/unit_routine.h"
#include "services/analytics/game_analytics.h"
#include "state/account/login_manager.h"
#include "state/account/pin_request_manager.h"
#include "windows/framework/inputs/validator.h"
#include "windows/framework/window.h"

class EmailValidator final : public Validator {
    bool IsValid(const std::string& text) const override;
};

class PinValidator final : public Validator {
public:
    // Starts at 8 and is public, so a template can set another length; BuildLoginWindow leaves it
    // alone.
    size_t _minLength = 8;

private:
    bool IsValid(const std::string& text) const override;
};

/// Sign-in by an e-mail address and a PIN that the server mails to it.
class LoginWindow : public Window {
public:
    Ref<ui::Button> _exit, _login, _getPin;
    EmailValidator _email;
    PinValidator _pin;
    Ref<SceneObject> _wrongEmail, _pinRoot;

    // Keeps a single callback: a second call replaces the first.
    void Init(std::function<void()> onDone) { _onDone = std::move(onDone); }

    /// The translation key for a server's error code.
    static std::string FormatErrorCode(const std::string& code) { return "ui_error_" + code; }

private:
    void Construct(std::shared_ptr<LoginManager> loginManager, std::shared_ptr<PinRequestManager> pinRequester,
                   std::shared_ptr<WindowsManager> windows, std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Routine RequestPin();
    Routine SignIn();
    void ShowError(const Error& error);

    std::shared_ptr<LoginManager> _loginManager;
    std::shared_ptr<PinRequestManager> _pinRequester;
    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<GameAnalytics> _analytics;
    UnitRoutine _getPinProcess, _loginProcess;
    std::function<void()> _onDone;
};
