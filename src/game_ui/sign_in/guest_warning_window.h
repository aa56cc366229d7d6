#pragma once

#include <functional>

#include "windows/framework/window.h"

/// Warns that a guest's town is tied to this device.
class GuestWarningWindow : public Window {
public:
    Ref<ui::Button> _continue;

    void Init(std::function<void()> onContinue) {
        _continue->SetListener(this, [this, onContinue = std::move(onContinue)] {
            Close();
            if (onContinue) onContinue();
        });
    }
};
