#pragma once

#include <functional>

#include "windows/framework/window.h"

/// A yes-or-no question. Each subclass is one question, with a template of its own.
class ApproveWindow : public Window {
public:
    Ref<ui::Button> _accept;
    std::vector<Ref<ui::Button>> _reject;

    /// Either may be empty.
    void Init(std::function<void()> onAccepted, std::function<void()> onRejected = {});

protected:
    ApproveWindow() = default;

private:
    void OnCreate() override;
    void Accept() { Answer(_onAccepted); }
    void Reject() { Answer(_onRejected); }
    void Answer(const std::function<void()>& action);

    std::function<void()> _onAccepted, _onRejected;
};

class LogOutApproveWindow : public ApproveWindow {};
