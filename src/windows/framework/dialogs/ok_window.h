#pragma once

#include "windows/framework/window.h"

/// One message, and buttons that dismiss it.
class OkWindow : public Window {
public:
    Ref<ui::Text> _message;
    std::vector<Ref<ui::Button>> _exits;

    void SetText(std::string text);
    /// A key without a translation is logged and shown as it is.
    void SetTextByKey(const std::string& key);

private:
    void OnCreate() override { CloseOn(_exits); }
};
