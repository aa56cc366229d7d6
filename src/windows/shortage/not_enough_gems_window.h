/*
 * Declares a window with buttons that close it and one that swaps it for the market through the
 * injected windows manager.
 */
#pragma once

#include "windows/framework/window.h"

class WindowsManager;

/// Leads to the market's gems.
class NotEnoughGemsWindow : public Window {
public:
    std::vector<Ref<ui::Button>> _exits;
    Ref<ui::Button> _openStore;

private:
    void Construct(std::shared_ptr<WindowsManager> windows);
    INJECT(Construct);
    void OnStart() override;
    void OpenStore();

    std::shared_ptr<WindowsManager> _windows;
};
