#pragma once

#include <algorithm>

#include "game_ui/binding/bind_window_inputs.h"

namespace Core::UI::Windows::Login {

/// A condition on the form that a transition waits for.
class TranzitionTrigger : public Component {
public:
    bool _invert = false;

    bool IsTriggered() const { return Holds() != _invert; }

private:
    virtual bool Holds() const = 0;
};

class EmailNullTrigger final : public TranzitionTrigger {
public:
    Ref<BindWindowEmailInput> _input;

private:
    bool Holds() const override { return _input->Empty(); }
};

class EmailValidTrigger final : public TranzitionTrigger {
public:
    Ref<BindWindowEmailInput> _input;

private:
    bool Holds() const override { return _input->Valid(); }
};

/// Holds while the field shows exactly the address that a PIN went to.
class PinSendedTrigger final : public TranzitionTrigger {
public:
    Ref<BindWindowEmailInput> _email;

    void Send(std::string email) { *_sendedEmail = std::move(email); }
    /// Remembers the same address as another trigger, so that a template can also test for the opposite.
    void Share(const PinSendedTrigger& other) { _sendedEmail = other._sendedEmail; }

private:
    bool Holds() const override { return *_sendedEmail == _email->Email(); }

    std::shared_ptr<std::optional<std::string>> _sendedEmail = std::make_shared<std::optional<std::string>>();
};

class PinValidTrigger final : public TranzitionTrigger {
public:
    Ref<BindWindowPinInput> _bind;

private:
    bool Holds() const override { return _bind->Valid(); }
};

struct AndTriggers {
    std::vector<Ref<TranzitionTrigger>> _triggers;

    bool IsTriggered() const {
        return std::ranges::all_of(_triggers, [](const auto& trigger) { return trigger->IsTriggered(); });
    }
};

struct OrTriggers {
    std::vector<AndTriggers> _triggers;

    bool IsTriggered() const { return std::ranges::any_of(_triggers, &AndTriggers::IsTriggered); }
};

} // namespace Core::UI::Windows::Login
